-- The parts of every sales line's amount as the POS writes them, for the lines the files before
-- this one write without them all (the spa complex, the sauna, the lift and gondola counters, the
-- usage terminals, coupons, banquets and the partners' discounts): supply value (NET_AMT) and service charge (TIP_AMT) in the
-- proportions of the menu's price, to the nearest won, VAT (VAT_AMT) what is left, the other parts
-- 0, so that every line's parts come to its amount. A line whose menu keeps no parts of its price,
-- or that names no menu, holds 10 % VAT on its supply value when taxable. A negative amount splits
-- as its positive counterpart, negated.

UPDATE IA010MS SET
    NET_AMT = CASE WHEN IA010MS.SALE_AMT < 0 THEN -1 ELSE 1 END * COALESCE(
        (SELECT CASE WHEN COALESCE(M.NET_AMT, 0) <> 0 OR COALESCE(M.VAT_AMT, 0) <> 0 OR COALESCE(M.TIP_AMT, 0) <> 0
                     THEN (2 * CAST(COALESCE(M.NET_AMT, 0) AS BIGINT) * ABS(IA010MS.SALE_AMT) + CAST(M.UNIT_AMT AS BIGINT))
                          / (2 * CAST(M.UNIT_AMT AS BIGINT))
                     WHEN M.TAX_YN = 'Y' THEN (ABS(IA010MS.SALE_AMT) * 200 + 110) / 220
                     ELSE ABS(IA010MS.SALE_AMT) END
         FROM JB010MS M WHERE M.UPJANG_CODE = IA010MS.UPJANG_CODE AND M.MENU_CODE = IA010MS.MENU_CODE
             AND M.MENU_ITEM1 = IA010MS.MENU_ITEM1 AND M.MENU_ITEM2 = IA010MS.MENU_ITEM2
             AND M.MENU_ITEM3 = IA010MS.MENU_ITEM3 AND M.MENU_ITEM4 = IA010MS.MENU_ITEM4
             AND M.MENU_ITEM5 = IA010MS.MENU_ITEM5 AND M.UNIT_AMT > 0),
        CASE WHEN COALESCE(IA010MS.TAX_YN, 'Y') = 'Y' THEN (ABS(IA010MS.SALE_AMT) * 200 + 110) / 220
             ELSE ABS(IA010MS.SALE_AMT) END),
    TIP_AMT = CASE WHEN IA010MS.SALE_AMT < 0 THEN -1 ELSE 1 END * COALESCE(
        (SELECT (2 * CAST(COALESCE(M.TIP_AMT, 0) AS BIGINT) * ABS(IA010MS.SALE_AMT) + CAST(M.UNIT_AMT AS BIGINT))
                / (2 * CAST(M.UNIT_AMT AS BIGINT))
         FROM JB010MS M WHERE M.UPJANG_CODE = IA010MS.UPJANG_CODE AND M.MENU_CODE = IA010MS.MENU_CODE
             AND M.MENU_ITEM1 = IA010MS.MENU_ITEM1 AND M.MENU_ITEM2 = IA010MS.MENU_ITEM2
             AND M.MENU_ITEM3 = IA010MS.MENU_ITEM3 AND M.MENU_ITEM4 = IA010MS.MENU_ITEM4
             AND M.MENU_ITEM5 = IA010MS.MENU_ITEM5 AND M.UNIT_AMT > 0), 0),
    VAT_AMT = NULL, EXCISE_AMT = 0, EDU_AMT = 0, VILLAGE_AMT = 0, SPORTS_AMT = 0, TOUR_AMT = 0, ASSOC_AMT = 0,
    ETC1_AMT = 0, ETC2_AMT = 0
WHERE IA010MS.SALE_AMT IS NOT NULL AND (IA010MS.NET_AMT IS NULL OR IA010MS.VAT_AMT IS NULL
    OR IA010MS.EXCISE_AMT IS NULL OR IA010MS.EDU_AMT IS NULL OR IA010MS.VILLAGE_AMT IS NULL
    OR IA010MS.SPORTS_AMT IS NULL OR IA010MS.TOUR_AMT IS NULL OR IA010MS.ASSOC_AMT IS NULL
    OR IA010MS.TIP_AMT IS NULL OR IA010MS.ETC1_AMT IS NULL OR IA010MS.ETC2_AMT IS NULL);

UPDATE IA010MS SET VAT_AMT = SALE_AMT - NET_AMT - TIP_AMT WHERE VAT_AMT IS NULL AND SALE_AMT IS NOT NULL;
