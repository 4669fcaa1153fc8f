-- Multi-outlet POS: terminals that also sell for a neighbouring outlet under one of its POS
-- numbers. The food court's counters take the café's orders; the restaurant's cashier rings up
-- the lounge bar and the buffet; the clubhouse serves the shade house; the lift ticket office
-- also sells gondola tickets.

INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO, DISPLAY_SEQ, U_EMP_NO, U_DATE, U_IP) VALUES
    ('3101', '01', '3102', '01', '01', 'A0001', '2026-10-20 10:15:00', '10.10.30.21'),
    ('3101', '02', '3102', '02', '01', 'A0001', '2026-10-20 10:16:00', '10.10.30.21'),
    ('3001', '01', '3002', '01', '01', 'A0001', '2026-10-21 14:02:00', '10.10.30.21'),
    ('3001', '01', '3003', '01', '02', 'A0001', '2026-10-21 14:03:00', '10.10.30.21'),
    ('3001', '02', '3002', '02', '01', 'A0001', '2026-10-21 14:05:00', '10.10.30.21'),
    ('2001', '01', '2002', '01', '01', 'A0001', '2026-10-22 09:30:00', '10.10.30.21'),
    ('5001', '01', '5002', '01', '01', 'A0001', '2026-11-02 08:40:00', '10.10.30.21'),
    ('5001', '02', '5002', '02', '01', 'A0001', '2026-11-02 08:41:00', '10.10.30.21');
