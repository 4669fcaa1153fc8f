-- Common codes of the groups the outlet, POS and menu screens and the look-up windows read.
-- Every group has a head row whose DETAIL is one blank; Z9999 holds the site caption per
-- database user.

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('Z9999', ' ', '사이트명'),
    ('Z9999', 'KVUSER', '카보벨바린리조트');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5, ITEM6) VALUES
    ('J0003', ' ', '영업장구분', NULL, NULL, NULL, NULL, NULL, NULL),
    ('J0003', '10', '호텔', '3', 'Y', 'C0012', 'Z0006', 'DA009', 'C0019'),
    ('J0003', '20', '골프', '2', 'Y', 'B0003', 'B0021', 'C0021', 'H0002'),
    ('J0003', '30', '식음', '1', 'Y', NULL, NULL, NULL, NULL),
    ('J0003', '40', '부대시설', '1', 'Y', NULL, NULL, NULL, NULL),
    ('J0003', '50', '스포츠(스키)', '4', 'Y', 'Z0014', 'Z0010', NULL, NULL),
    ('J0003', '60', '판촉', '1', 'Y', NULL, NULL, NULL, NULL),
    ('J0003', '70', '기타', '1', 'Y', NULL, NULL, NULL, NULL);

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5, ITEM6, ITEM7) VALUES
    ('J0001', ' ', '메뉴구분', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('J0001', '01', '식사', NULL, NULL, NULL, NULL, 'Y', NULL, 'Y'),
    ('J0001', '02', '음료/주류', NULL, NULL, NULL, NULL, 'Y', NULL, 'Y'),
    ('J0001', '03', '상품', NULL, NULL, NULL, NULL, NULL, NULL, 'Y'),
    ('J0001', '04', '입장료', NULL, NULL, NULL, NULL, NULL, 'Y', 'Y'),
    ('J0001', '05', '대여료', NULL, NULL, NULL, NULL, NULL, 'Y', 'Y'),
    ('J0001', '06', '리프트권', NULL, NULL, NULL, NULL, NULL, 'Y', NULL),
    ('J0001', '07', '강습료', NULL, NULL, NULL, NULL, NULL, 'Y', NULL),
    ('J0001', '08', '연회', NULL, NULL, NULL, NULL, 'Y', NULL, NULL),
    ('J0001', '11', '그린피', 'Y', '1', '1', NULL, NULL, NULL, NULL),
    ('J0001', '12', '카트피', 'Y', '2', NULL, NULL, NULL, NULL, NULL),
    ('J0001', '13', '캐디피', 'Y', '3', NULL, NULL, NULL, NULL, NULL),
    ('J0001', '14', '회원그린피', 'Y', '1', '2', NULL, NULL, NULL, NULL);

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('J0006', ' ', '대소구분'),
    ('J0006', '1', '대인'),
    ('J0006', '2', '소인'),
    ('J0006', 'Z', '구분없음');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('I0004', ' ', '티켓양식'),
    ('I0004', '00', '미발행'),
    ('I0004', '01', '리프트권'),
    ('I0004', '02', '렌탈권'),
    ('I0004', '03', '강습권'),
    ('I0004', '04', '식권'),
    ('I0004', '05', '입장권');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5) VALUES
    ('I0005', ' ', '권종구분', NULL, NULL, NULL, NULL, NULL),
    ('I0005', '00', '해당없음', NULL, NULL, NULL, NULL, NULL),
    ('I0005', '01', '주간권', NULL, NULL, NULL, NULL, 'Y'),
    ('I0005', '02', '오후권', NULL, NULL, NULL, NULL, 'Y'),
    ('I0005', '03', '야간권', NULL, NULL, NULL, NULL, 'Y'),
    ('I0005', '04', '심야권', NULL, NULL, NULL, NULL, 'Y'),
    ('I0005', '05', '4시간권', NULL, NULL, NULL, NULL, 'Y'),
    ('I0005', '06', '1회권', NULL, NULL, NULL, NULL, 'Y'),
    ('I0005', '07', '시즌권', NULL, NULL, NULL, NULL, 'Y'),
    ('I0005', '08', '곤도라 왕복권', NULL, NULL, NULL, NULL, 'Y'),
    ('I0005', '12', '단체 오전권', NULL, NULL, NULL, NULL, 'Y'),
    ('I0005', '13', '단체 오후권', NULL, NULL, NULL, NULL, 'Y'),
    ('I0005', '14', '단체 야간권', NULL, NULL, NULL, NULL, 'Y'),
    ('I0005', '22', '단체 주간권', NULL, NULL, NULL, NULL, 'Y');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4) VALUES
    ('I0006', ' ', '할인금액처리', NULL, NULL, NULL, NULL),
    ('I0006', '00', '해당없음', NULL, NULL, NULL, NULL),
    ('I0006', '11', '1원 반올림(52->50, 56->60)', '10', NULL, NULL, 'r'),
    ('I0006', '12', '1원 올림(52->60)', '10', NULL, NULL, 'c'),
    ('I0006', '13', '1원 절사(56->50)', '10', NULL, NULL, 't'),
    ('I0006', '21', '10원 반올림(540->500, 560->600)', '100', NULL, NULL, 'r'),
    ('I0006', '22', '10원 올림(510->600)', '100', NULL, NULL, 'c'),
    ('I0006', '23', '10원 절사(590->500)', '100', NULL, NULL, 't'),
    ('I0006', '31', '100원 반올림', '1000', NULL, NULL, 'r'),
    ('I0006', '91', '정액 차감(3,000원)', '1000', NULL, '3000', 'x');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('I0007', ' ', '조리방법'),
    ('I0007', '01', '구이'),
    ('I0007', '02', '찜'),
    ('I0007', '03', '볶음'),
    ('I0007', '04', '튀김'),
    ('I0007', '05', '탕/찌개');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('Z0020', ' ', '세금계산'),
    ('Z0020', '1', '일반과세'),
    ('Z0020', '2', '봉사료포함'),
    ('Z0020', '3', '골프장그린피'),
    ('Z0020', '4', '면세');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5, ITEM6, ITEM7, ITEM8, ITEM9) VALUES
    ('Z0016', ' ', '결재구분', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('Z0016', '000', '업장간대체', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('Z0016', '001', '예약판매', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Y', NULL),
    ('Z0016', '002', '예약금', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Y', NULL),
    ('Z0016', '110', '현금', NULL, 'Y', NULL, NULL, NULL, NULL, NULL, 'Y', 'Y'),
    ('Z0016', '115', '무통장입금', NULL, 'Y', NULL, NULL, NULL, NULL, NULL, 'Y', 'Y'),
    ('Z0016', '120', '신용카드', NULL, 'Y', NULL, NULL, NULL, NULL, NULL, 'Y', 'Y'),
    ('Z0016', '125', '이지체크', NULL, 'Y', NULL, NULL, NULL, NULL, NULL, 'Y', NULL),
    ('Z0016', '130', '객실후불', NULL, 'Y', NULL, NULL, NULL, NULL, NULL, 'Y', 'Y'),
    ('Z0016', '140', '락카후불', NULL, 'Y', NULL, NULL, NULL, NULL, NULL, 'Y', 'Y'),
    ('Z0016', '150', '단체후불', NULL, 'Y', NULL, NULL, NULL, NULL, NULL, 'Y', 'Y'),
    ('Z0016', '160', '상품권', NULL, 'Y', NULL, NULL, NULL, NULL, NULL, 'Y', 'Y'),
    ('Z0016', '170', '외상', NULL, 'Y', NULL, NULL, NULL, NULL, NULL, 'Y', 'Y'),
    ('Z0016', '430', '선수금대체', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Y', NULL);

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5, ITEM6) VALUES
    ('Z0006', ' ', '우대구분', NULL, NULL, NULL, NULL, NULL, NULL),
    ('Z0006', '100', '일반', NULL, 'Y', NULL, NULL, NULL, 'Y'),
    ('Z0006', '110', '회원', NULL, 'Y', NULL, NULL, NULL, 'Y'),
    ('Z0006', '120', '회원가족', NULL, 'Y', NULL, NULL, NULL, NULL),
    ('Z0006', '130', '분양회원', NULL, 'Y', NULL, NULL, NULL, NULL),
    ('Z0006', '200', '임직원', NULL, 'Y', NULL, NULL, 'T', NULL),
    ('Z0006', '210', '임직원가족', NULL, 'Y', NULL, NULL, 'T', NULL),
    ('Z0006', '300', '단체', NULL, 'Y', NULL, NULL, NULL, 'Y'),
    ('Z0006', '310', '연회', NULL, 'Y', NULL, NULL, NULL, NULL),
    ('Z0006', '400', '경로우대', NULL, 'Y', NULL, NULL, NULL, NULL),
    ('Z0006', '410', '장애인', NULL, 'Y', NULL, NULL, NULL, NULL),
    ('Z0006', '420', '국가유공자', NULL, 'Y', NULL, NULL, NULL, NULL),
    ('Z0006', '500', '제휴카드', NULL, 'Y', NULL, NULL, NULL, 'Y'),
    ('Z0006', '612', '객실패키지(2인)', NULL, NULL, NULL, NULL, NULL, NULL),
    ('Z0006', '614', '객실패키지(4인)', NULL, NULL, NULL, NULL, NULL, NULL),
    ('Z0006', '798', '시설패키지', NULL, NULL, NULL, NULL, NULL, 'Y'),
    ('Z0006', '799', '올인원패키지', NULL, NULL, NULL, NULL, NULL, 'Y');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('Z0010', ' ', '휴일구분'),
    ('Z0010', '1', '주중'),
    ('Z0010', '2', '주말/공휴일');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('Z0011', ' ', '요일구분'),
    ('Z0011', '1', '일요일'),
    ('Z0011', '2', '월요일'),
    ('Z0011', '3', '화요일'),
    ('Z0011', '4', '수요일'),
    ('Z0011', '5', '목요일'),
    ('Z0011', '6', '금요일'),
    ('Z0011', '7', '토요일');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5, ITEM6) VALUES
    ('Z0014', ' ', '스키시즌', '5001', '5002', '5003', '5004', NULL, NULL),
    ('Z0014', '1', '정상시즌', '100', '100', '100', '100', NULL, 'Y'),
    ('Z0014', '2', '프리시즌', '80', '80', '90', '80', NULL, 'Y'),
    ('Z0014', '3', '엔드시즌', '70', '70', '80', '70', NULL, 'Y');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5, ITEM6) VALUES
    ('Z0015', ' ', '패키지시즌', NULL, NULL, NULL, NULL, NULL, NULL),
    ('Z0015', '01', '비수기', 'Y', '1', NULL, NULL, NULL, 'Y'),
    ('Z0015', '02', '준성수기', 'Y', '2', NULL, NULL, NULL, 'Y'),
    ('Z0015', '03', '성수기', 'Y', '3', NULL, NULL, NULL, 'Y'),
    ('Z0015', '04', '극성수기', 'Y', '4', NULL, NULL, NULL, 'Y');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('Z0021', ' ', '카드회사'),
    ('Z0021', '01', '비씨카드'),
    ('Z0021', '02', '국민카드'),
    ('Z0021', '03', '신한카드'),
    ('Z0021', '04', '삼성카드'),
    ('Z0021', '05', '현대카드'),
    ('Z0021', '06', '롯데카드'),
    ('Z0021', '07', '하나카드'),
    ('Z0021', '08', '농협카드');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('C0012', ' ', '객실시즌', NULL),
    ('C0012', '01', '비수기', 'Y'),
    ('C0012', '02', '준성수기', 'Y'),
    ('C0012', '03', '성수기', 'Y'),
    ('C0012', '04', '극성수기', 'Y');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5, ITEM6, ITEM7, ITEM8, ITEM9, ITEM10, ITEM11, ITEM12, ITEM13) VALUES
    ('DA009', ' ', '객실유형', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('DA009', 'S', '스탠다드', NULL, NULL, 'Y', 'Y', 'Y', NULL, '1', NULL, NULL, NULL, NULL, 'Y', 'Y'),
    ('DA009', 'D', '디럭스', NULL, NULL, 'Y', 'Y', 'Y', NULL, '2', NULL, NULL, NULL, NULL, 'Y', 'Y'),
    ('DA009', 'F', '패밀리', NULL, NULL, 'Y', NULL, 'Y', NULL, '3', NULL, NULL, NULL, NULL, 'Y', NULL),
    ('DA009', 'T', '스위트', NULL, NULL, NULL, 'Y', 'Y', NULL, '4', NULL, NULL, NULL, NULL, 'Y', NULL),
    ('DA009', 'RS', '로얄스위트', NULL, NULL, NULL, NULL, 'Y', NULL, '5', NULL, NULL, NULL, NULL, 'Y', NULL);

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('C0019', ' ', '본인여부'),
    ('C0019', '1', '본인'),
    ('C0019', '2', '비본인');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4) VALUES
    ('B0003', ' ', '골프요금구분', NULL, NULL, NULL, NULL),
    ('B0003', '11', '정회원', NULL, NULL, NULL, '2'),
    ('B0003', '12', '주중회원', NULL, NULL, NULL, '2'),
    ('B0003', '13', '가족회원', NULL, NULL, NULL, '2'),
    ('B0003', '21', '비회원', NULL, NULL, NULL, '1'),
    ('B0003', '22', '단체', NULL, NULL, NULL, '1'),
    ('B0003', '23', '지역주민', NULL, NULL, NULL, '1');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('B0021', ' ', '골프할인구분'),
    ('B0021', '01', '일반'),
    ('B0021', '02', '조조할인'),
    ('B0021', '03', '야간할인'),
    ('B0021', '04', '우천할인');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('C0021', ' ', '골프영업구분'),
    ('C0021', '01', '주중'),
    ('C0021', '02', '주말'),
    ('C0021', '03', '공휴일');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('H0002', ' ', '라운드구분'),
    ('H0002', '01', '18홀'),
    ('H0002', '02', '9홀'),
    ('H0002', '03', '27홀');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('C0102', ' ', '골프세부구분'),
    ('C0102', '01', '일반'),
    ('C0102', '02', '이벤트');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('J0011', ' ', '영업집계1'),
    ('J0011', '01', '호텔사업부'),
    ('J0011', '02', '골프사업부'),
    ('J0011', '03', '레저사업부');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('J0012', ' ', '영업집계2'),
    ('J0012', '0101', '객실부문'),
    ('J0012', '0102', '식음부문'),
    ('J0012', '0201', '골프부문'),
    ('J0012', '0301', '스키부문'),
    ('J0012', '0302', '부대시설부문');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('J0013', ' ', '영업집계3'),
    ('J0013', '010101', '객실료'),
    ('J0013', '010201', '레스토랑'),
    ('J0013', '010202', '연회'),
    ('J0013', '020101', '그린피'),
    ('J0013', '030101', '리프트'),
    ('J0013', '030102', '렌탈'),
    ('J0013', '030103', '스키스쿨'),
    ('J0013', '030201', '사우나');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('J0014', ' ', '영업집계4'),
    ('J0014', '01', '객실매출'),
    ('J0014', '02', '비객실매출');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('J0091', ' ', '세부집계'),
    ('J0091', '0101', '객실'),
    ('J0091', '0201', '레스토랑'),
    ('J0091', '0202', '라운지/바'),
    ('J0091', '0301', '골프'),
    ('J0091', '0401', '리프트/곤도라'),
    ('J0091', '0402', '렌탈/스쿨'),
    ('J0091', '0501', '사우나/스파');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('J0092', ' ', '부문집계'),
    ('J0092', '01', '객실'),
    ('J0092', '02', '식음'),
    ('J0092', '03', '골프'),
    ('J0092', '04', '스키'),
    ('J0092', '05', '부대시설');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('S0002', ' ', '경영집계1'),
    ('S0002', '01', '호텔'),
    ('S0002', '02', '골프'),
    ('S0002', '03', '레저'),
    ('S0002', '04', '기타');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('S0003', ' ', '경영집계2'),
    ('S0003', '01', '객실'),
    ('S0003', '02', '식음'),
    ('S0003', '03', '스포츠'),
    ('S0003', '04', '부대');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('S0004', ' ', '경영집계3'),
    ('S0004', '01', '직영'),
    ('S0004', '02', '임대');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('S0005', ' ', 'FNB집계'),
    ('S0005', '01', '한식'),
    ('S0005', '02', '양식'),
    ('S0005', '03', '중식'),
    ('S0005', '04', '일식'),
    ('S0005', '05', '카페/베이커리'),
    ('S0005', '06', '연회');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('S0006', ' ', '스포츠집계'),
    ('S0006', '01', '리프트'),
    ('S0006', '02', '렌탈'),
    ('S0006', '03', '스키스쿨'),
    ('S0006', '04', '곤도라'),
    ('S0006', '05', '골프');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('S0007', ' ', '기타집계'),
    ('S0007', '01', '사우나'),
    ('S0007', '02', '상품점'),
    ('S0007', '03', '오락시설');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('S0008', ' ', 'Division'),
    ('S0008', '10', '호텔 디비전'),
    ('S0008', '20', '골프 디비전'),
    ('S0008', '50', '레저 디비전');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('I0001', ' ', '개점구분'),
    ('I0001', '01', '자동개점'),
    ('I0001', '02', '수동개점');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('I0002', ' ', '시작화면'),
    ('I0002', '01', '메뉴화면'),
    ('I0002', '02', '테이블화면'),
    ('I0002', '03', '발권화면'),
    ('I0002', '04', '락카화면');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('E0017', ' ', 'POS지역'),
    ('E0017', '1', '본관'),
    ('E0017', '2', '스키하우스'),
    ('E0017', '3', '정상휴게소'),
    ('E0017', '4', '콘도');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5, ITEM6) VALUES
    ('A0001', ' ', '번호구분', NULL, NULL, NULL, NULL, NULL, NULL),
    ('A0001', '00', '분양회원', NULL, NULL, NULL, NULL, NULL, NULL),
    ('A0001', '10', '임직원', NULL, NULL, NULL, NULL, NULL, NULL),
    ('A0001', '23', '여행사', NULL, NULL, NULL, NULL, NULL, NULL),
    ('A0001', '25', '관광연합회', NULL, NULL, NULL, NULL, NULL, NULL),
    ('A0001', '41', '단체/연회', NULL, NULL, NULL, NULL, NULL, NULL),
    ('A0001', '50', '교환권', NULL, NULL, NULL, NULL, NULL, NULL),
    ('A0001', '51', '우대권', NULL, NULL, NULL, NULL, NULL, NULL),
    ('A0001', '52', '패키지', NULL, NULL, NULL, NULL, NULL, NULL),
    ('A0001', '70', '쿠폰마스터', NULL, NULL, NULL, NULL, NULL, NULL),
    ('A0001', '71', '식음료쿠폰', NULL, NULL, NULL, 'Y', NULL, '10'),
    ('A0001', '72', '사우나쿠폰', NULL, NULL, NULL, 'Y', NULL, '10'),
    ('A0001', '73', '곤도라쿠폰', NULL, NULL, NULL, 'Y', NULL, '10'),
    ('A0001', '77', '제휴선판매쿠폰', NULL, NULL, NULL, 'Y', NULL, NULL),
    ('A0001', '79', '모바일쿠폰', NULL, NULL, NULL, 'Y', 'Y', NULL);

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('A0027', ' ', '쿠폰종류', NULL),
    ('A0027', '7101', '식음료 무료쿠폰', 'Y'),
    ('A0027', '7102', '식음료 할인쿠폰', 'Y'),
    ('A0027', '7201', '사우나 무료쿠폰', 'Y'),
    ('A0027', '7301', '곤도라 무료쿠폰', 'Y'),
    ('A0027', '7717', '가론 선판매쿠폰', 'Y');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4) VALUES
    ('B0001', ' ', '회원구분', NULL, NULL, NULL, NULL),
    ('B0001', '01', '정회원', '00', NULL, NULL, NULL),
    ('B0001', '02', '가족회원', '00', NULL, NULL, NULL),
    ('B0001', '03', '분양회원', '00', NULL, NULL, NULL),
    ('B0001', '10', '제휴카드회원', '10', NULL, NULL, 'Y'),
    ('B0001', '11', '제휴기업', '10', NULL, NULL, 'Y'),
    ('B0001', '20', '우대고객', '20', NULL, NULL, 'Y');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('J1001', ' ', '우대권발급사유'),
    ('J1001', '01', '고객불만처리'),
    ('J1001', '02', 'VIP 접대'),
    ('J1001', '03', '마케팅'),
    ('J1001', '04', '행사협찬');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('JM001', ' ', 'RF티켓위치', NULL),
    ('JM001', '01', '본관매표소', 'Y'),
    ('JM001', '02', '스키하우스매표소', 'Y'),
    ('JM001', '03', '곤도라매표소', 'Y'),
    ('JM001', '04', '정상매표소', 'Y');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('J0020', ' ', '패키지쿠폰구분', NULL),
    ('J0020', '01', '객실패키지', 'Y'),
    ('J0020', '02', '골프패키지', 'Y'),
    ('J0020', '03', '스키패키지', 'Y'),
    ('J0020', '04', '시설패키지', 'Y');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('K0043', ' ', '시즌권회원구분'),
    ('K0043', '01', '일반'),
    ('K0043', '02', '분양회원'),
    ('K0043', '03', '임직원'),
    ('K0043', '04', '지역주민');

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES
    ('K0042', ' ', '시즌권차수', NULL, NULL),
    ('K0042', '1', '1차', '20260801', '20260930'),
    ('K0042', '2', '2차', '20261001', '20261031'),
    ('K0042', '3', '3차', '20261101', '20270228');
