// The report statements name their groups after summing the ledger. This checks, on the demo
// and on a generated season, both engines, that they give the rows the statements gave when they
// named every line, which are kept here as they were.
#include "app/tools/SeasonLedger.h"
#include "database/SchemaRunner.h"
#include "reports/ReportCatalog.h"
#include "tests/support/StatementRows.h"
#include "tests/support/TestDb.h"
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

// One report's earlier statement under its catalogue name, by which compareAll finds the present
// one. In most of the statements below an inner SELECT looks up the menu name or class for each
// ledger line, and the outer one sums the lines by it. The second entry is made from the text of
// the first, which works because array elements are initialised in order. Its replace depends on
// the text ") L GROUP BY" occurring in that first statement: if the text changed there, the extra
// conditions would silently be missing.
struct Former {
    const char* name;
    QString sql;
};

// The former discount statements: their key columns, the register's mark, the class parameter,
// a line filter and the grouping keys. "%1" in the key columns stands for the outlet name.
QString formerDiscount(const QString& keyColumns, const QString& mark, const QString& classParam, const QString& lineFilter,
                       const QString& keys) {
    // The five texts are filled in by one arg call, which replaces all markers in a single pass
    // and does not look for markers inside the inserted texts. That is why the "%1" within
    // keyColumns is replaced beforehand. A percent sign followed by a quote, as in LIKE '9%', is
    // no marker and stays. %3 appears twice and gives one bind name, for example :CARD_CLASS in
    // both places. The discount is gross less sold: a line of 1 at 7000 sold for 5000 gives 2000,
    // and a line without a unit price counts its sale amount as gross, so its discount is 0.
    return (u"SELECT %1, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.GROSS_AMT) AS GROSS_AMT, SUM(L.GROSS_AMT) - SUM(L.SALE_AMT) "_s +
            u"AS DC_AMT, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT A.SALE_DATE, A.UPJANG_CODE, COALESCE((SELECT "_s +
            u"MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), "_s +
            u"A.MENU_CODE) AS MENU_NAME, B.MEMORIAL_DAY AS DC_CLASS, A.SALE_QTY, COALESCE(A.UNIT_AMT * A.SALE_QTY, "_s +
            u"A.SALE_AMT) AS GROSS_AMT, A.SALE_AMT FROM IA010MS A JOIN BA040MS B ON B.MEMBER_NO = A.MEMBER_NO WHERE "_s +
            u"A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND B.MEMBER_NO LIKE '9%' AND %2 AND (:%3 IS NULL OR "_s +
            u"B.MEMORIAL_DAY = :%3)%4) L GROUP BY %5 ORDER BY %5"_s)
        .arg(QString(keyColumns).replace(u"%1"_s, u"(SELECT MAX(U.UPJANG_NAME) FROM JA010MS U WHERE U.UPJANG_CODE = "_s +
                                                      u"L.UPJANG_CODE)"_s),
             mark, classParam, lineFilter, keys);
}

// clang-format off
const Former kFormer[] = {
    {"메뉴구분코드별영업장매출집계",
     u"SELECT L.UPJANG_CODE, (SELECT MAX(U.UPJANG_NAME) FROM JA010MS U WHERE U.UPJANG_CODE = L.UPJANG_CODE) AS "_s +
     u"UPJANG_NAME, L.GUBUN_CODE, (SELECT MAX(C.DETAIL_NAME) FROM ZX010MS C WHERE C.HEAD = 'J0001' AND C.DETAIL = "_s +
     u"L.GUBUN_CODE) AS GUBUN_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT, SUM(L.NET_AMT) AS "_s +
     u"NET_AMT, SUM(L.VAT_AMT) AS VAT_AMT, SUM(L.TIP_AMT) AS TIP_AMT FROM (SELECT A.UPJANG_CODE, A.SALE_QTY, "_s +
     u"A.SALE_AMT, A.NET_AMT, A.VAT_AMT, A.TIP_AMT, COALESCE((SELECT MAX(M.MENU_GUBUN_CODE) FROM JB010MS M WHERE "_s +
     u"M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE AND M.MENU_ITEM1 = A.MENU_ITEM1 AND M.MENU_ITEM2 "_s +
     u"= A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 AND M.MENU_ITEM4 = A.MENU_ITEM4 AND M.MENU_ITEM5 = "_s +
     u"A.MENU_ITEM5), '') AS GUBUN_CODE FROM IA010MS A WHERE A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND "_s +
     u"(:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)) L GROUP BY L.UPJANG_CODE, L.GUBUN_CODE ORDER BY "_s +
     u"L.UPJANG_CODE, L.GUBUN_CODE"_s},
    // The same with the F&B outlets and a customer class.
    {"식음영업장메뉴구분별매출집계",
     QString(kFormer[0].sql).replace(u") L GROUP BY"_s,
                                     u" AND A.UPJANG_CODE IN (SELECT T.UPJANG_CODE FROM JA010MS T WHERE T.UPJANG_TYPE LIKE "_s +
                                     u"'3%') AND (:GUEST_CLASS IS NULL OR CASE WHEN SUBSTR(COALESCE(A.ACCEPT_MEMBER_NO, ' '), "_s +
                                     u"1, 2) = '41' THEN '단체' ELSE '일반' END = :GUEST_CLASS)) L GROUP BY"_s)},
    {"사우나매출집계",
     u"SELECT L.UPJANG_CODE, (SELECT MAX(U.UPJANG_NAME) FROM JA010MS U WHERE U.UPJANG_CODE = L.UPJANG_CODE) AS "_s +
     u"UPJANG_NAME, L.MENU_NAME, CASE L.DAESO WHEN '1' THEN '대인' WHEN '2' THEN '소인' ELSE '' END AS DAESO_NAME, "_s +
     u"SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT A.UPJANG_CODE, COALESCE((SELECT "_s +
     u"MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), "_s +
     u"A.MENU_CODE) AS MENU_NAME, COALESCE((SELECT MAX(M.DAESO_CODE) FROM JB010MS M WHERE M.UPJANG_CODE = "_s +
     u"A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), '') AS DAESO, A.SALE_QTY, A.SALE_AMT FROM IA010MS A WHERE "_s +
     u"A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND (A.UPJANG_CODE = '4053' OR (A.UPJANG_CODE = '5073' OR "_s +
     u"A.UPJANG_CODE IN (SELECT P.MULTI_UPJANG_CODE FROM JA020MS P WHERE P.UPJANG_CODE = '5073' AND P.POS_NO = "_s +
     u"'11')))) L GROUP BY L.UPJANG_CODE, L.MENU_NAME, L.DAESO ORDER BY L.UPJANG_CODE, L.MENU_NAME, L.DAESO"_s},
    {"사우나시간별매출집계",
     u"SELECT L.SALE_HOUR, SUM(CASE WHEN L.DAESO = '1' THEN L.SALE_QTY ELSE 0 END) AS ADULT_QTY, SUM(CASE WHEN "_s +
     u"L.DAESO = '1' THEN L.SALE_AMT ELSE 0 END) AS ADULT_AMT, SUM(CASE WHEN L.DAESO = '2' THEN L.SALE_QTY ELSE 0 "_s +
     u"END) AS CHILD_QTY, SUM(CASE WHEN L.DAESO = '2' THEN L.SALE_AMT ELSE 0 END) AS CHILD_AMT, SUM(CASE WHEN "_s +
     u"L.DAESO NOT IN ('1', '2') THEN L.SALE_QTY ELSE 0 END) AS ETC_QTY, SUM(CASE WHEN L.DAESO NOT IN ('1', '2') "_s +
     u"THEN L.SALE_AMT ELSE 0 END) AS ETC_AMT, SUM(CASE WHEN 1 = 1 THEN L.SALE_QTY ELSE 0 END) AS TOTAL_QTY, "_s +
     u"SUM(CASE WHEN 1 = 1 THEN L.SALE_AMT ELSE 0 END) AS TOTAL_AMT FROM (SELECT SUBSTR(CAST(A.U_DATE AS "_s +
     u"VARCHAR(30)), 12, 2) AS SALE_HOUR, COALESCE((SELECT MAX(M.DAESO_CODE) FROM JB010MS M WHERE M.UPJANG_CODE = "_s +
     u"A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), '') AS DAESO, A.SALE_QTY, A.SALE_AMT FROM IA010MS A WHERE "_s +
     u"A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND (A.UPJANG_CODE = '4053' OR (A.UPJANG_CODE = '5073' OR "_s +
     u"A.UPJANG_CODE IN (SELECT P.MULTI_UPJANG_CODE FROM JA020MS P WHERE P.UPJANG_CODE = '5073' AND P.POS_NO = "_s +
     u"'11')))) L GROUP BY L.SALE_HOUR ORDER BY L.SALE_HOUR"_s},
    {"MENU_UPJANG",
     u"SELECT L.UPJANG_CODE, (SELECT MAX(U.UPJANG_NAME) FROM JA010MS U WHERE U.UPJANG_CODE = L.UPJANG_CODE) AS "_s +
     u"UPJANG_NAME, L.MENU_CODE, MAX(L.MENU_NAME) AS MENU_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.DC_AMT) AS "_s +
     u"DC_AMT, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT A.UPJANG_CODE, A.MENU_CODE, COALESCE((SELECT "_s +
     u"MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), "_s +
     u"A.MENU_CODE) AS MENU_NAME, A.SALE_QTY, A.DC_AMT, A.SALE_AMT FROM IA010MS A WHERE A.SALE_DATE BETWEEN "_s +
     u":FROM_DATE AND :TO_DATE AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)) L GROUP BY L.UPJANG_CODE, "_s +
     u"L.MENU_CODE ORDER BY L.UPJANG_CODE, L.MENU_CODE"_s},
    {"영업장별우대할인매출집계",
     formerDiscount(u"L.UPJANG_CODE, %1 AS UPJANG_NAME, L.DC_CLASS"_s, u"B.NATION_CODE = 'DC'"_s, u"DC_CLASS"_s,
                    u" AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"_s,
                    u"L.UPJANG_CODE, L.DC_CLASS"_s)},
    {"곤도라우대할인매출집계",
     formerDiscount(u"L.DC_CLASS, L.MENU_NAME"_s, u"B.NATION_CODE = 'DC'"_s, u"DC_CLASS"_s,
                    u" AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"_s,
                    u"L.DC_CLASS, L.MENU_NAME"_s)},
    {"영업장별카드할인매출집계",
     formerDiscount(u"L.UPJANG_CODE, %1 AS UPJANG_NAME, L.DC_CLASS"_s, u"B.BIRTH_DAY = 'CARD'"_s, u"CARD_CLASS"_s,
                    u""_s,
                    u"L.UPJANG_CODE, L.DC_CLASS"_s)},
    {"골프도파카드할인집계",
     formerDiscount(u"L.SALE_DATE, L.UPJANG_CODE, %1 AS UPJANG_NAME"_s, u"B.BIRTH_DAY = 'CARD'"_s, u"CARD_CLASS"_s,
                    u" AND A.UPJANG_CODE IN (SELECT T.UPJANG_CODE FROM JA010MS T WHERE T.UPJANG_TYPE LIKE '2%')"_s,
                    u"L.SALE_DATE, L.UPJANG_CODE"_s)},
    {"동계시즌영업장별매출집계",
     u"SELECT L.UPJANG_CODE, (SELECT MAX(U.UPJANG_NAME) FROM JA010MS U WHERE U.UPJANG_CODE = L.UPJANG_CODE) AS "_s +
     u"UPJANG_NAME, SUM(CASE WHEN L.DAESO = '1' THEN L.SALE_QTY ELSE 0 END) AS ADULT_QTY, SUM(CASE WHEN L.DAESO = "_s +
     u"'1' THEN L.SALE_AMT ELSE 0 END) AS ADULT_AMT, SUM(CASE WHEN L.DAESO = '2' THEN L.SALE_QTY ELSE 0 END) AS "_s +
     u"CHILD_QTY, SUM(CASE WHEN L.DAESO = '2' THEN L.SALE_AMT ELSE 0 END) AS CHILD_AMT, SUM(CASE WHEN L.DAESO NOT IN "_s +
     u"('1', '2') THEN L.SALE_QTY ELSE 0 END) AS ETC_QTY, SUM(CASE WHEN L.DAESO NOT IN ('1', '2') THEN L.SALE_AMT "_s +
     u"ELSE 0 END) AS ETC_AMT, SUM(CASE WHEN 1 = 1 THEN L.SALE_QTY ELSE 0 END) AS TOTAL_QTY, SUM(CASE WHEN 1 = 1 "_s +
     u"THEN L.SALE_AMT ELSE 0 END) AS TOTAL_AMT FROM (SELECT A.UPJANG_CODE, COALESCE((SELECT MAX(M.DAESO_CODE) FROM "_s +
     u"JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), '') AS DAESO, A.SALE_QTY, "_s +
     u"A.SALE_AMT FROM IA010MS A WHERE A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND (:UPJANG_CODE IS NULL OR "_s +
     u"A.UPJANG_CODE = :UPJANG_CODE) AND (:UPJANG_TYPE IS NULL OR A.UPJANG_CODE IN (SELECT T.UPJANG_CODE FROM "_s +
     u"JA010MS T WHERE T.UPJANG_TYPE = :UPJANG_TYPE))) L WHERE (:DAESO_CODE IS NULL OR L.DAESO = :DAESO_CODE) GROUP "_s +
     u"BY L.UPJANG_CODE ORDER BY L.UPJANG_CODE"_s},
    {"일일스키할인",
     u"SELECT L.SALE_DATE, (SELECT MAX(U.UPJANG_NAME) FROM JA010MS U WHERE U.UPJANG_CODE = L.UPJANG_CODE) AS "_s +
     u"UPJANG_NAME, L.MENU_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.GROSS_AMT) AS GROSS_AMT, SUM(L.GROSS_AMT) - "_s +
     u"SUM(L.SALE_AMT) AS DC_AMT, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT A.SALE_DATE, A.UPJANG_CODE, "_s +
     u"COALESCE((SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = "_s +
     u"A.MENU_CODE), A.MENU_CODE) AS MENU_NAME, A.SALE_QTY, COALESCE(A.UNIT_AMT * A.SALE_QTY, A.SALE_AMT) AS "_s +
     u"GROSS_AMT, A.SALE_AMT FROM IA010MS A WHERE A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND A.UPJANG_CODE IN "_s +
     u"(SELECT T.UPJANG_CODE FROM JA010MS T WHERE T.UPJANG_TYPE LIKE '5%') AND A.UNIT_AMT * A.SALE_QTY <> "_s +
     u"A.SALE_AMT) L GROUP BY L.SALE_DATE, L.UPJANG_CODE, L.MENU_NAME ORDER BY L.SALE_DATE, L.UPJANG_CODE, "_s +
     u"L.MENU_NAME"_s},
    {"루안체메뉴별일자별매출집계",
     u"SELECT L.MENU_NAME, L.SALE_DATE, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT "_s +
     u"A.SALE_DATE, COALESCE((SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND "_s +
     u"M.MENU_CODE = A.MENU_CODE), A.MENU_CODE) AS MENU_NAME, A.SALE_QTY, A.SALE_AMT FROM IA010MS A WHERE "_s +
     u"A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE) AND "_s +
     u"(:UPJANG_CODE IS NOT NULL OR (A.UPJANG_CODE = '5073' OR A.UPJANG_CODE IN (SELECT P.MULTI_UPJANG_CODE FROM "_s +
     u"JA020MS P WHERE P.UPJANG_CODE = '5073' AND P.POS_NO = '11')))) L GROUP BY L.MENU_NAME, L.SALE_DATE ORDER BY "_s +
     u"L.MENU_NAME, L.SALE_DATE"_s},
    {"루안체고객구분별매출집계",
     u"SELECT L.UPJANG_CODE, (SELECT MAX(U.UPJANG_NAME) FROM JA010MS U WHERE U.UPJANG_CODE = L.UPJANG_CODE) AS "_s +
     u"UPJANG_NAME, L.CLASS_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT "_s +
     u"A.UPJANG_CODE, CASE SUBSTR(COALESCE(A.ACCEPT_MEMBER_NO, ' '), 1, 2) WHEN '00' THEN '회원' WHEN '41' THEN '연회' "_s +
     u"ELSE '일반' END AS CLASS_NAME, A.SALE_QTY, A.SALE_AMT FROM IA010MS A WHERE A.SALE_DATE BETWEEN :FROM_DATE AND "_s +
     u":TO_DATE AND (A.UPJANG_CODE = '5073' OR A.UPJANG_CODE IN (SELECT P.MULTI_UPJANG_CODE FROM JA020MS P WHERE "_s +
     u"P.UPJANG_CODE = '5073' AND P.POS_NO = '11'))) L GROUP BY L.UPJANG_CODE, L.CLASS_NAME ORDER BY L.UPJANG_CODE, "_s +
     u"L.CLASS_NAME"_s},
    {"업장별시간별매출집계",
     u"SELECT L.SALE_HOUR, SUM(CASE WHEN L.DAESO <> 'Z' AND L.CLASS_NAME = '회원' THEN L.SALE_QTY ELSE 0 END) AS "_s +
     u"MEMBER_QTY, SUM(CASE WHEN L.DAESO <> 'Z' AND L.CLASS_NAME = '회원' THEN L.SALE_AMT ELSE 0 END) AS MEMBER_AMT, "_s +
     u"SUM(CASE WHEN L.DAESO <> 'Z' AND L.CLASS_NAME = '단체' THEN L.SALE_QTY ELSE 0 END) AS GROUP_QTY, SUM(CASE WHEN "_s +
     u"L.DAESO <> 'Z' AND L.CLASS_NAME = '단체' THEN L.SALE_AMT ELSE 0 END) AS GROUP_AMT, SUM(CASE WHEN L.DAESO <> 'Z' "_s +
     u"AND L.CLASS_NAME = '일반' THEN L.SALE_QTY ELSE 0 END) AS GENERAL_QTY, SUM(CASE WHEN L.DAESO <> 'Z' AND "_s +
     u"L.CLASS_NAME = '일반' THEN L.SALE_AMT ELSE 0 END) AS GENERAL_AMT, SUM(CASE WHEN L.DAESO = 'Z' THEN L.SALE_QTY "_s +
     u"ELSE 0 END) AS ETC_QTY, SUM(CASE WHEN L.DAESO = 'Z' THEN L.SALE_AMT ELSE 0 END) AS ETC_AMT, SUM(CASE WHEN 1 = "_s +
     u"1 THEN L.SALE_QTY ELSE 0 END) AS TOTAL_QTY, SUM(CASE WHEN 1 = 1 THEN L.SALE_AMT ELSE 0 END) AS TOTAL_AMT FROM "_s +
     u"(SELECT SUBSTR(CAST(A.U_DATE AS VARCHAR(30)), 12, 2) AS SALE_HOUR, CASE SUBSTR(COALESCE(A.ACCEPT_MEMBER_NO, ' "_s +
     u"'), 1, 2) WHEN '00' THEN '회원' WHEN '41' THEN '단체' ELSE '일반' END AS CLASS_NAME, COALESCE((SELECT "_s +
     u"MAX(M.DAESO_CODE) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), '') AS "_s +
     u"DAESO, A.SALE_QTY, A.SALE_AMT FROM IA010MS A WHERE A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND "_s +
     u"(:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE) AND (:UPJANG_CODE IS NOT NULL OR (A.UPJANG_CODE = "_s +
     u"'5073' OR A.UPJANG_CODE IN (SELECT P.MULTI_UPJANG_CODE FROM JA020MS P WHERE P.UPJANG_CODE = '5073' AND "_s +
     u"P.POS_NO = '11')))) L GROUP BY L.SALE_HOUR ORDER BY L.SALE_HOUR"_s},
    {"업장별시간별메뉴구분집계",
     u"SELECT L.SALE_HOUR, L.GUBUN_CODE, (SELECT MAX(C.DETAIL_NAME) FROM ZX010MS C WHERE C.HEAD = 'J0001' AND "_s +
     u"C.DETAIL = L.GUBUN_CODE) AS GUBUN_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT "_s +
     u"SUBSTR(CAST(A.U_DATE AS VARCHAR(30)), 12, 2) AS SALE_HOUR, COALESCE((SELECT MAX(M.MENU_GUBUN_CODE) FROM "_s +
     u"JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE AND M.MENU_ITEM1 = A.MENU_ITEM1 "_s +
     u"AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 AND M.MENU_ITEM4 = A.MENU_ITEM4 AND "_s +
     u"M.MENU_ITEM5 = A.MENU_ITEM5), '') AS GUBUN_CODE, A.SALE_QTY, A.SALE_AMT FROM IA010MS A WHERE A.SALE_DATE "_s +
     u"BETWEEN :FROM_DATE AND :TO_DATE AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE) AND (:UPJANG_CODE "_s +
     u"IS NOT NULL OR (A.UPJANG_CODE = '5073' OR A.UPJANG_CODE IN (SELECT P.MULTI_UPJANG_CODE FROM JA020MS P WHERE "_s +
     u"P.UPJANG_CODE = '5073' AND P.POS_NO = '11')))) L GROUP BY L.SALE_HOUR, L.GUBUN_CODE ORDER BY L.SALE_HOUR, "_s +
     u"L.GUBUN_CODE"_s},
    {"루안체일자별메뉴별매출집계",
     u"SELECT L.SALE_DATE, L.MENU_NAME, CASE L.DAESO WHEN '1' THEN '대인' WHEN '2' THEN '소인' ELSE '' END AS "_s +
     u"DAESO_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT A.SALE_DATE, "_s +
     u"COALESCE((SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = "_s +
     u"A.MENU_CODE), A.MENU_CODE) AS MENU_NAME, COALESCE((SELECT MAX(M.DAESO_CODE) FROM JB010MS M WHERE "_s +
     u"M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), '') AS DAESO, A.SALE_QTY, A.SALE_AMT FROM "_s +
     u"IA010MS A WHERE A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = "_s +
     u":UPJANG_CODE) AND (:UPJANG_CODE IS NOT NULL OR (A.UPJANG_CODE = '5073' OR A.UPJANG_CODE IN (SELECT "_s +
     u"P.MULTI_UPJANG_CODE FROM JA020MS P WHERE P.UPJANG_CODE = '5073' AND P.POS_NO = '11')))) L GROUP BY "_s +
     u"L.SALE_DATE, L.MENU_NAME, L.DAESO ORDER BY L.SALE_DATE, L.MENU_NAME, L.DAESO"_s},
    {"루안체일자별매출집계",
     u"SELECT L.SALE_DATE, CASE (SELECT MAX(Z.YOIL_CODE) FROM ZX020MS Z WHERE Z.CALN_DATE = L.SALE_DATE) WHEN '1' "_s +
     u"THEN '일' WHEN '2' THEN '월' WHEN '3' THEN '화' WHEN '4' THEN '수' WHEN '5' THEN '목' WHEN '6' THEN '금' WHEN '7' "_s +
     u"THEN '토' ELSE '' END AS YOIL, SUM(CASE WHEN L.CLASS_NAME = '회원' THEN L.SALE_QTY ELSE 0 END) AS MEMBER_QTY, "_s +
     u"SUM(CASE WHEN L.CLASS_NAME = '회원' THEN L.SALE_AMT ELSE 0 END) AS MEMBER_AMT, SUM(CASE WHEN L.CLASS_NAME = "_s +
     u"'단체' THEN L.SALE_QTY ELSE 0 END) AS GROUP_QTY, SUM(CASE WHEN L.CLASS_NAME = '단체' THEN L.SALE_AMT ELSE 0 END) "_s +
     u"AS GROUP_AMT, SUM(CASE WHEN L.CLASS_NAME = '일반' THEN L.SALE_QTY ELSE 0 END) AS GENERAL_QTY, SUM(CASE WHEN "_s +
     u"L.CLASS_NAME = '일반' THEN L.SALE_AMT ELSE 0 END) AS GENERAL_AMT, SUM(CASE WHEN 1 = 1 THEN L.SALE_QTY ELSE 0 "_s +
     u"END) AS TOTAL_QTY, SUM(CASE WHEN 1 = 1 THEN L.SALE_AMT ELSE 0 END) AS TOTAL_AMT FROM (SELECT A.SALE_DATE, "_s +
     u"CASE SUBSTR(COALESCE(A.ACCEPT_MEMBER_NO, ' '), 1, 2) WHEN '00' THEN '회원' WHEN '41' THEN '단체' ELSE '일반' END AS "_s +
     u"CLASS_NAME, A.SALE_QTY, A.SALE_AMT FROM IA010MS A WHERE A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND "_s +
     u"(A.UPJANG_CODE = '5073' OR A.UPJANG_CODE IN (SELECT P.MULTI_UPJANG_CODE FROM JA020MS P WHERE P.UPJANG_CODE = "_s +
     u"'5073' AND P.POS_NO = '11'))) L GROUP BY L.SALE_DATE ORDER BY L.SALE_DATE"_s},
    {"일자별막걸리프로모션판매현황",
     u"SELECT L.SALE_DATE, L.UPJANG_CODE, (SELECT MAX(U.UPJANG_NAME) FROM JA010MS U WHERE U.UPJANG_CODE = "_s +
     u"L.UPJANG_CODE) AS UPJANG_NAME, L.MENU_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT FROM "_s +
     u"(SELECT A.SALE_DATE, A.UPJANG_CODE, COALESCE((SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = "_s +
     u"A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), A.MENU_CODE) AS MENU_NAME, A.SALE_QTY, A.SALE_AMT FROM IA010MS "_s +
     u"A WHERE A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE) L WHERE L.MENU_NAME LIKE '%막걸리%' GROUP BY L.SALE_DATE, "_s +
     u"L.UPJANG_CODE, L.MENU_NAME ORDER BY L.SALE_DATE, L.UPJANG_CODE, L.MENU_NAME"_s},
    // The association's cards: every card of the register was looked up in the lines.
    {"관광연합회발권현황",
     u"SELECT L.MEMBER_NO, (SELECT MAX(B.MEMBER_NAME) FROM BB010MS B WHERE B.MEMBER_NO = L.MEMBER_NO) AS MEMBER_NAME, "_s +
     u"SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT A.SALE_DATE, A.ACCEPT_MEMBER_NO AS "_s +
     u"MEMBER_NO, A.SALE_QTY, A.SALE_AMT FROM IA010MS A WHERE A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND "_s +
     u"A.UPJANG_CODE IN (SELECT T.UPJANG_CODE FROM JA010MS T WHERE T.UPJANG_TYPE LIKE '5%') AND A.ACCEPT_MEMBER_NO "_s +
     u"LIKE '25%' AND A.ACCEPT_MEMBER_NO IN (SELECT B.MEMBER_NO FROM BB010MS B)) L GROUP BY L.MEMBER_NO ORDER BY "_s +
     u"L.MEMBER_NO"_s},
    {"관광연합회일자별발권현황",
     u"SELECT L.SALE_DATE, L.MEMBER_NO, (SELECT MAX(B.MEMBER_NAME) FROM BB010MS B WHERE B.MEMBER_NO = L.MEMBER_NO) AS "_s +
     u"MEMBER_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT A.SALE_DATE, "_s +
     u"A.ACCEPT_MEMBER_NO AS MEMBER_NO, A.SALE_QTY, A.SALE_AMT FROM IA010MS A WHERE A.SALE_DATE BETWEEN :FROM_DATE AND "_s +
     u":TO_DATE AND A.UPJANG_CODE IN (SELECT T.UPJANG_CODE FROM JA010MS T WHERE T.UPJANG_TYPE LIKE '5%') AND "_s +
     u"A.ACCEPT_MEMBER_NO LIKE '25%' AND A.ACCEPT_MEMBER_NO IN (SELECT B.MEMBER_NO FROM BB010MS B)) L WHERE "_s +
     u"(:MEMBER_NO IS NULL OR L.MEMBER_NO = :MEMBER_NO) GROUP BY L.SALE_DATE, L.MEMBER_NO ORDER BY L.SALE_DATE, "_s +
     u"L.MEMBER_NO"_s},
    {"관광연합회전년대비발권현황",
     u"SELECT L.MEMBER_NO, (SELECT MAX(B.MEMBER_NAME) FROM BB010MS B WHERE B.MEMBER_NO = L.MEMBER_NO) AS MEMBER_NAME, "_s +
     u"SUM(CASE WHEN L.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE THEN L.SALE_QTY ELSE 0 END) AS CUR_QTY, SUM(CASE "_s +
     u"WHEN L.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE THEN L.SALE_AMT ELSE 0 END) AS CUR_AMT, SUM(CASE WHEN "_s +
     u"L.SALE_DATE BETWEEN :PREV_FROM AND :PREV_TO THEN L.SALE_QTY ELSE 0 END) AS PREV_QTY, SUM(CASE WHEN "_s +
     u"L.SALE_DATE BETWEEN :PREV_FROM AND :PREV_TO THEN L.SALE_AMT ELSE 0 END) AS PREV_AMT FROM (SELECT A.SALE_DATE, "_s +
     u"A.ACCEPT_MEMBER_NO AS MEMBER_NO, A.SALE_QTY, A.SALE_AMT FROM IA010MS A WHERE (A.SALE_DATE BETWEEN :FROM_DATE "_s +
     u"AND :TO_DATE OR A.SALE_DATE BETWEEN :PREV_FROM AND :PREV_TO) AND A.UPJANG_CODE IN (SELECT T.UPJANG_CODE FROM "_s +
     u"JA010MS T WHERE T.UPJANG_TYPE LIKE '5%') AND A.ACCEPT_MEMBER_NO LIKE '25%' AND A.ACCEPT_MEMBER_NO IN (SELECT "_s +
     u"B.MEMBER_NO FROM BB010MS B)) L GROUP BY L.MEMBER_NO ORDER BY L.MEMBER_NO"_s},
    // Preferential classes summed line by line.
    {"우대할인별매출",
     u"SELECT L.GUEST_TYPE, (SELECT MAX(C.DETAIL_NAME) FROM ZX010MS C WHERE C.HEAD = 'Z0006' AND C.DETAIL = "_s +
     u"L.GUEST_TYPE) AS GUEST_NAME, L.UPJANG_CODE, (SELECT MAX(U.UPJANG_NAME) FROM JA010MS U WHERE U.UPJANG_CODE = "_s +
     u"L.UPJANG_CODE) AS UPJANG_NAME, SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.GROSS_AMT) AS GROSS_AMT, SUM(L.GROSS_AMT) - "_s +
     u"SUM(L.SALE_AMT) AS DC_AMT, SUM(L.SALE_AMT) AS SALE_AMT FROM (SELECT A.GUEST_TYPE, A.UPJANG_CODE, A.SALE_QTY, "_s +
     u"COALESCE(A.UNIT_AMT * A.SALE_QTY, A.SALE_AMT) AS GROSS_AMT, A.SALE_AMT FROM IA010MS A WHERE A.SALE_DATE "_s +
     u"BETWEEN :FROM_DATE AND :TO_DATE AND A.GUEST_TYPE IS NOT NULL AND (:GUEST_TYPE IS NULL OR A.GUEST_TYPE = "_s +
     u":GUEST_TYPE)) L GROUP BY L.GUEST_TYPE, L.UPJANG_CODE ORDER BY L.GUEST_TYPE, L.UPJANG_CODE"_s},
    // The coupon lines, named line by line and sorted in one statement.
    {"쿠폰번호판매조회",
     u"SELECT A.SALE_DATE, A.ACCEPT_MEMBER_NO, (SELECT MAX(B.MEMBER_NAME) FROM BA040MS B WHERE B.MEMBER_NO = "_s +
     u"A.ACCEPT_MEMBER_NO) AS COUPON_NAME, (SELECT MAX(U.UPJANG_NAME) FROM JA010MS U WHERE U.UPJANG_CODE = "_s +
     u"A.UPJANG_CODE) AS UPJANG_NAME, COALESCE((SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = "_s +
     u"A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), A.MENU_CODE) AS MENU_NAME, A.SALE_QTY, A.SALE_AMT FROM IA010MS A "_s +
     u"WHERE A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND A.ACCEPT_MEMBER_NO LIKE '7%' AND (:GUEST_TYPE IS NULL OR "_s +
     u"A.GUEST_TYPE = :GUEST_TYPE) ORDER BY A.SALE_DATE, A.ACCEPT_MEMBER_NO, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, "_s +
     u"A.BILL_SEQ"_s},
};
// clang-format on

class ReportStatements : public DbTest {
protected:
    // The values each report is asked with: the window, with no outlet and no other condition,
    // then each condition on its own: every outlet given, every choice, every class.
    QList<QStringList> valueSets(const Reports::Definition& report, const QStringList& window, const QStringList& outlets,
                                 const QStringList& classes) {
        // base and options run parallel to report.params: position i in each belongs to parameter
        // i. The order matters because Reports::binds later receives the values by position,
        // without names.
        QStringList base;
        QList<QStringList> options;
        for (const Reports::Param& p : report.params) {
            // The period is recognised by bind name, not by kind, so the two ends of the window
            // cannot be swapped. A choice starts at its first value, and every other parameter
            // starts empty, which the statements treat as no condition.
            if (p.bind == u"FROM_DATE") base << window[0];
            else if (p.bind == u"TO_DATE") base << window[1];
            else base << (p.kind == Reports::ParamKind::Choice ? p.choices.value(0) : QString());
            // The alternatives to the base value. An outlet parameter is tested first, whatever
            // its kind. A choice skips its first value, because base already holds it. Free text
            // takes the discount classes, and the rest, dates among them, get an empty list and so
            // keep their base value throughout.
            options << (p.bind == u"UPJANG_CODE" ? outlets : p.kind == Reports::ParamKind::Choice ? p.choices.mid(1)
                        : p.kind == Reports::ParamKind::Text ? classes : QStringList{});
        }
        // Starts with base, so even a report without any alternative is compared once.
        QList<QStringList> sets{base};
        for (qsizetype i = 0; i < options.size(); ++i)
            for (const QString& o : options[i]) {
                // Each further set is a fresh copy of base with one value changed. The number of
                // sets is therefore a sum and not a product: four outlets and two further choices
                // give 1 + 4 + 2 = 7 sets, where all combinations would give 5 x 3 = 15. The price
                // is that two conditions are not tried together unless base already holds one of
                // them.
                sets << base;
                sets.last()[i] = o;
            }
        return sets;
    }

    // Compares the former and the present statement of every report (or of the one named) on the
    // data at hand; returns how many rows were compared.
    int compareAll(const QStringList& window, const QStringList& only = {}) {
        // The sauna and the complex are always asked for because several statements name these two
        // codes in their conditions. The two outlets with the most lines in the window join them,
        // so that the outlet filter also meets plenty of data. If one of those is already in the
        // list it is merely compared twice.
        QStringList outlets{u"4053"_s, u"5073"_s};
        // Ties in the line count are broken by the outlet code. Without that second key the choice
        // among equally busy outlets would be left to the database, and a failure could be hard to
        // repeat.
        QSqlQuery busiest = db().run(u"SELECT UPJANG_CODE FROM IA010MS WHERE SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE "
                                     "GROUP BY UPJANG_CODE ORDER BY COUNT(*) DESC, UPJANG_CODE LIMIT 2"_s,
                                     {{u"FROM_DATE"_s, window[0]}, {u"TO_DATE"_s, window[1]}});
        while (busiest.next()) outlets << busiest.value(0).toString();
        // Takes one class of each kind, preferential and card, as the smallest MEMORIAL_DAY among
        // its cards. Real values from the register are needed, since an invented class would match
        // no line and compare nothing.
        QStringList classes;
        // UNION drops the second row if both kinds share the same smallest class. MIN gives a row
        // holding NULL when no card fits.
        QSqlQuery discount = db().run(u"SELECT MIN(MEMORIAL_DAY) FROM BA040MS WHERE MEMBER_NO LIKE '9%' AND NATION_CODE = 'DC' "
                                      "UNION SELECT MIN(MEMORIAL_DAY) FROM BA040MS WHERE MEMBER_NO LIKE '9%' AND BIRTH_DAY = 'CARD'"_s, {});
        // A NULL reads as an empty string and is skipped: as a value it would only repeat the base
        // set, where the condition is off.
        while (discount.next())
            if (!discount.value(0).toString().isEmpty()) classes << discount.value(0).toString();
        // Counts the rows of the former statements only. Two empty results are equal too, so
        // callers must check this number to know that the comparison had something to work on.
        int compared = 0;
        for (const Former& former : kFormer) {
            if (!only.isEmpty() && !only.contains(QString::fromUtf8(former.name))) continue;
            // Report names are stored as UTF-8 bytes in the table and have to be converted before
            // the search. A name the catalogue lacks fails the test but does not end the loop, so
            // the remaining reports are still compared in the same run.
            const Reports::Definition* report = Reports::find(QString::fromUtf8(former.name));
            EXPECT_NE(report, nullptr) << former.name;
            if (!report) continue;
            for (const QStringList& values : valueSets(*report, window, outlets, classes)) {
                // Turns the positional values into named ones once and uses them for both
                // statements. A bind name in a former statement must therefore still be among
                // those the present report supplies, such as :PREV_FROM and :PREV_TO, which the
                // comparison with the year before needs beside its own period.
                const NamedValues binds = Reports::binds(*report, values);
                const QList<QStringList> was = statementRows(db(), former.sql, binds);
                const QList<QStringList> is = statementRows(db(), report->sql, binds);
                // The lists are compared in order, so a statement that gives the right rows in
                // another order fails as well. The message names the report and joins its values
                // with a bar, which is enough to repeat the one failing request.
                EXPECT_EQ(is, was) << former.name << " " << values.join(u'|').toStdString();
                compared += was.size();
            }
        }
        return compared;
    }

    // Lines the reports must keep or leave out, beside the demo's: cards of the association's register
    // sold at a sports outlet in the week and a year before it, an unregistered card, a registered
    // card sold at a restaurant, a line after the week; a preferential card-discount line of an outlet
    // the outlet master does not name and of a menu without a row, and a line without a unit price in
    // a class without a name.
    void addLinesAtTheirEdges() {
        // Registers two cards only. The number 2599000009, used by a line below, begins with 25
        // like them but is deliberately not entered, so it passes the prefix test and must be
        // stopped by the register test.
        db().run(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME) VALUES ('2599000001', '연합 여행사'), ('2599000002', '연합 식당')"_s, {});
        // Borrows a card from the data already loaded, so that its register row has the class and
        // marks the discount statements join on. This is why the demo data must be in place before
        // this method runs. Taking the smallest number gives the same card on each run.
        QSqlQuery card = db().run(u"SELECT MIN(MEMBER_NO) FROM BA040MS WHERE MEMBER_NO LIKE '9%' AND BIRTH_DAY = 'CARD'"_s, {});
        ASSERT_TRUE(card.next());
        const QString cardNo = card.value(0).toString();
        // One ledger line in short form. A null pointer in a text field and an empty member both
        // become NULL in the table. The unit price is a QVariant so that it can be NULL as well,
        // which a plain number could not express.
        struct Line {
            const char *date, *outlet, *menu, *guestType, *accepted;
            QString member;
            int qty;
            QVariant unit;
            int amt;
        };
        // Amounts are chosen so that a wrongly counted line shows in the sums. The first card has
        // 2 for 20000 and 1 for 9000 in the week, together 3 for 29000. Taking in its line of 15
        // December would give 4 for 39000. The 9000 line is also sold 1000 below its unit price,
        // which makes it a discount line, while the 20000 line equals 2 x 10000 and is none.
        const Line lines[] = {
            {"20261203", "5001", "L001", nullptr, "2599000001", {}, 2, 10000, 20000},
            {"20261205", "5001", "L001", nullptr, "2599000001", {}, 1, 10000, 9000},
            {"20251203", "5001", "L001", nullptr, "2599000001", {}, 3, 10000, 30000},
            {"20261203", "5001", "L001", nullptr, "2599000009", {}, 1, 10000, 10000},
            {"20261203", "3001", "L001", nullptr, "2599000002", {}, 1, 10000, 10000},
            {"20261215", "5001", "L001", nullptr, "2599000001", {}, 1, 10000, 10000},
            {"20261203", "9999", "NOMENU", "10", nullptr, cardNo, 1, 7000, 5000},
            {"20261204", "9998", "NOMENU", "ZZ", nullptr, {}, 1, QVariant(QMetaType::fromType<qlonglong>()), 1000},
        };
        // All these lines share register 99 and sequence 1, so the running number is what tells
        // their bills apart, even for lines of the same day and outlet: 9900000001, 9900000002 and
        // so on.
        int bill = 0;
        for (const Line& l : lines) {
            // Gives a missing text as a null that still has the string type, so the driver knows
            // what kind of value it binds. Latin-1 is enough, as the codes and dates passed
            // through here are plain ASCII.
            const auto text = [](const char* value) {
                return value ? QVariant(QString::fromLatin1(value)) : QVariant(QMetaType::fromType<QString>());
            };
            // The amount is bound to both SALE_AMT and NET_AMT with the tax at 0, so net plus tax
            // still equals the amount sold. GUEST_TYPE, ACCEPT_MEMBER_NO and MEMBER_NO are three
            // separate columns: the class reports read the first, the association reports the
            // second, and the discount reports join on the third.
            db().run(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, UNIT_AMT, "
                     "SALE_QTY, SALE_AMT, NET_AMT, VAT_AMT, TIP_AMT, GUEST_TYPE, ACCEPT_MEMBER_NO, MEMBER_NO) VALUES (:DAY, "
                     ":OUTLET, '99', :BILL, 1, 'Y', :MENU, :PRICE, :QTY, :AMT, :AMT, 0, 0, :CLASS, :ACCEPTED, :CARD)"_s,
                     {{u"DAY"_s, text(l.date)}, {u"OUTLET"_s, text(l.outlet)}, {u"BILL"_s, u"99000000"_s + QString::number(++bill).rightJustified(2, u'0')},
                      {u"MENU"_s, text(l.menu)}, {u"PRICE"_s, l.unit}, {u"QTY"_s, l.qty}, {u"AMT"_s, l.amt},
                      {u"CLASS"_s, text(l.guestType)}, {u"ACCEPTED"_s, text(l.accepted)},
                      {u"CARD"_s, l.member.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(l.member)}});
        }
    }
};

}  // namespace

// The steps build on one database and their order matters. The demo data comes first, then the
// edge lines that borrow a card from it, then the season, and last the deletion of menu rows,
// which would change the names and classes seen by any comparison made after it.
TEST_P(ReportStatements, GiveTheRowsTheyGaveOnTheDemoAndOnAGeneratedSeason) {
    SchemaRunner::loadDemoData(db());
    addLinesAtTheirEdges();
    const QStringList week{u"20261201"_s, u"20261207"_s};
    // The lower bound makes sure that the statements were compared on real rows. Without it the
    // test would also pass on an empty ledger, where both sides give nothing.
    EXPECT_GT(compareAll(week), 500);
    // The new association card's week is its two lines at the lift office; the card sold at a
    // restaurant and the unregistered one have none.
    const Reports::Definition* report = Reports::find(u"관광연합회발권현황"_s);
    ASSERT_NE(report, nullptr);
    const QList<QStringList> rows = statementRows(db(), report->sql, Reports::binds(*report, week));
    // The helper's rows show numbers with two decimals, and an all-digit card number is treated
    // the same way, hence 2599000001.00. The quantity 3 and the amount 29000 are the sums of the
    // card's lines of 3 and 5 December.
    EXPECT_TRUE(rows.contains(QStringList{u"2599000001.00"_s, u"연합 여행사"_s, u"3.00"_s, u"29000.00"_s}));
    // Compares by prefix for that same reason: the card number in the row is followed by its
    // decimals, so a test for the bare number would never match and the check would prove nothing.
    for (const QStringList& row : rows) EXPECT_FALSE(row[0].startsWith(u"2599000002"_s) || row[0].startsWith(u"2599000009"_s));
    // Adds far more lines than the demo has edge cases for. The window asked for next has to lie
    // within the generated season, and the row bound after it fails if it does not.
    GenerateSeasonLedger(db(), 4000);
    EXPECT_GT(compareAll({u"20270301"_s, u"20270331"_s}), 500);

    // Lines whose menu code has lost its menu rows (the three busiest codes of the month) still
    // count, as lines of no adult or child class, in every outlet that sold them.
    db().run(u"DELETE FROM JB010MS WHERE MENU_CODE IN (SELECT MENU_CODE FROM IA010MS WHERE SALE_DATE BETWEEN '20270301' AND "
             "'20270331' GROUP BY MENU_CODE ORDER BY COUNT(*) DESC, MENU_CODE LIMIT 3)"_s, {});
    // Confirms that the deletion had the intended effect before relying on it. It counts the March
    // lines with no menu row for their outlet and code. If there were none, the last comparison
    // would only repeat an earlier one.
    QSqlQuery unlisted = db().run(u"SELECT COUNT(*) FROM IA010MS A WHERE A.SALE_DATE BETWEEN '20270301' AND '20270331' AND NOT "
                                  "EXISTS (SELECT 1 FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = "
                                  "A.MENU_CODE)"_s, {});
    ASSERT_TRUE(unlisted.next());
    EXPECT_GT(unlisted.value(0).toInt(), 0);
    // Only this report is compared again. Its former statement turns a missing class into an empty
    // text, which is neither 1 nor 2, so such a line counts under the other columns and in the
    // total. The bound is much lower here because the report gives one row per outlet, so even
    // several value sets yield few rows.
    EXPECT_GT(compareAll({u"20270301"_s, u"20270331"_s}, {u"동계시즌영업장별매출집계"_s}), 5);
}

// TEST_P only defines a test pattern. The suite has to be instantiated with its parameters for the
// test to run, and this line does so for the fixture named.
KAVO_DB_TEST_SUITE(ReportStatements);
