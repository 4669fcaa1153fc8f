#pragma once
#include <QString>

// What the card client asks of the workstation beside its files: starting the local programs and
// talking to the card daemon. Only the card client uses these.
namespace CardSystem {

// Starts the program without waiting for it; false when it could not be started.
bool startProgram(const QString& path);

// True when the card daemon listens for its notice (the local socket "TfrmCardDemon").
bool cardDaemonRunning();

// Tells the card daemon that CardDemon.dat has a new line ("WM_CARD_RECORD"); nothing happens
// when no daemon listens.
void notifyCardDaemon();

}  // namespace CardSystem
