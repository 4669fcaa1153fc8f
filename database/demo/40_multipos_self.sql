-- Every POS that sells under its own outlet and number is named by its own row of the
-- multi-outlet map, so that the POS sales screens reach its bills: the plain terminals and the
-- physical terminals of the multi-outlet POS (those that only stand as another terminal's
-- selling side are named by that terminal's rows).

INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO, DISPLAY_SEQ, U_EMP_NO, U_DATE, U_IP)
SELECT P.UPJANG_CODE, P.POS_NO, P.UPJANG_CODE, P.POS_NO, '00', 'A0001', '2026-11-02 09:00:00', '10.10.30.21'
FROM JA010DT P
WHERE NOT EXISTS (SELECT 1 FROM JA020MS M WHERE M.MULTI_UPJANG_CODE = P.UPJANG_CODE AND M.MULTI_POS_NO = P.POS_NO);
