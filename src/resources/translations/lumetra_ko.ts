<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>레이블을 입력하세요</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> 분</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하세요</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>스트레스</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>왼쪽 불균형 장기 수</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>오른쪽 불균형 장기 수</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>왼쪽 에너지 우세</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>오른쪽 에너지 우세</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>회복력</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>에너지 예비력</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>교감/부교감 균형</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>약간 높음</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>매우 높음</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>과도함</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>약간 낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>높아짐</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>중간</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>약간 낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>약간 낮음</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>평균</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>정상</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>약간 낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>높아짐</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>DD</source>
        <translation>일</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>월</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>년</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>에너지 보기 세부 정보</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>각 에너지 보기 이미지에 마우스를 올려 보려는 장기나 계통을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1(섹터: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>균형 보기</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>차크라에 마우스를 올리면 설명이 표시됩니다</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>이전 - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>이후 - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>에너지장 저장</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(에너지장)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(차크라)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>에너지장 비교</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>모든 계통</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>표시 시작</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>신체 주기</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>감정 주기</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>지성 주기</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>스크립트 편집기</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>데이터 소스</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>매개변수 검색...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>모두 실행</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>손가락 이미지 내보내기</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>스크립트가 중지되었습니다. 실행 시간이 %n초를 넘었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>%1번째 줄에서 처리되지 않은 예외: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1의 결과&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>문서가 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>스크립트 열기</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>스크립트 (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>스크립트 저장</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>그림을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>다음 그림을 저장할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>이미지 %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 파일에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>보정에 실패했습니다. 보정 케이블 연결을 확인한 후 다시 시도하세요. 문제가 계속되면 가까운 대리점에 문의하세요.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>데이터 계산 중 오류가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>티타늄 실린더의 위치가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>장치를 보정할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>촬영 설정</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>타원 위치</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>섹터 표시</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>타원 위치 초기화</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>윤곽 표시</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>내부 노이즈, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>분석 영역 반경</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>이미지 가져오기</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>장치 매개변수</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>동영상 녹화</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>그림을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>타원 크기</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>안쪽 원 반경</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>안쪽 윤곽 길이</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>안쪽 윤곽 반경</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>바깥쪽 윤곽 길이</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>바깥쪽 윤곽 반경</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>스펙트럼 매개변수</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>최대 강도</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>평균 강도:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>최고 강도:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>스펙트럼 폭:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>히스토그램 위치</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>카드 목록</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>카드 추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>레이블로 필터</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>측정 붙여넣기</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>검색할 내용 입력...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>사용자 &lt;b&gt;%1&lt;/b&gt;을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>소견</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>성별</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>M</source>
        <translation>남</translation>
    </message>
    <message>
        <source>F</source>
        <translation>여</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>차크라 번호</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>차크라 이름</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>센터 이름</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>신체 차원의 투영</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>키워드</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>원소</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>관장하는 감각</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>심리적 측면</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>신체적 측면</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>기능적 발현</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>차크라 작업의 효과</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>대체 색</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>물라다라</translation>
    </message>
    <message>
        <source>red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>항문과 생식기 사이의 척추 끝, 회음부</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>생명력, 힘, 체력</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>흙</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>대지의 에너지</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>후각</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>안전, 신중함, 인내, 경계심, 이기심, 자기 방어, 투쟁</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>부신, 골격, 척추, 척수, 신장, 직장</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>생식계, 골반 부위, 성기, 성 기능, 체액 기능</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>운동 기능, 지구력, 생명력, 내면의 힘, 건강한 몸을 통한 삶의 즐거움</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>면역력 강화, 쾌활함, 지구력, 결단력, 낙관성, 삶의 활력 회복</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>스바디스타나</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>배꼽 아래 4~6 cm, 치골 높이</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>매력, 물질적 창조성</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>물</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>생명의 에너지</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>미각</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>열정, 자기 평가, 두려움, 권위, 공격성, 경멸, 이기주의, 절약</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>소화 기관, 장, 비뇨생식계</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>부신, 뼈, 치아, 손톱. 혈액, 신장, 방광도 관장</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>성적 에너지, 미각, 음식과 신체적 즐거움을 누리는 능력</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>영적 성장, 물질적·창조적 일에서의 성공</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>마니푸라</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>배꼽 위 5~7 cm, 태양신경총</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>의지, 끈기, 힘, 결단</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>불</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>도덕</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>자기표현, 자기 확신, 용기, 감정성, 열의, 교활함, 두려움</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>위, 췌장, 배설샘, 간, 태양신경총</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>췌장, 간, 소화계, 비장, 담낭, 허리</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>동작의 협응, 자기 몸에 대한 지각</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>활력, 장수, 건강, 조직력, 명확한 말하기</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>아나하타</translation>
    </message>
    <message>
        <source>green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>가슴 중앙</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>사랑, 친절, 연민, 조화</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>공기</translation>
    </message>
    <message>
        <source>love</source>
        <translation>사랑</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>촉각 기관</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>의무, 책임, 공감, 이웃 사랑, 우유부단</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>심혈관계, 혈액 순환, 폐, 갑상샘, 유선</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>사랑, 다정함, 촉각의 민감성</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>감정 조절, 자신감, 음양의 조화</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>비슈다</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>하늘색</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>목 아래쪽, 흉선</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>창조성, 조화, 평정, 자기실현</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>에테르</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>창조성</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>청각</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>감정, 영감, 창조, 사교성, 감정적·영적 활동</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>척수, 목구멍, 목, 식도, 심장, 폐</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>갑상샘, 목, 목구멍, 목소리, 기도, 폐 윗부분, 기분과 에너지</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>호흡, 목소리, 삼킴, 창조적 표현</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>차분함, 맑은 목소리, 시적·예언적 재능</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>아즈나</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>뇌의 중심, 송과체</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>지혜, 의지</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>빛</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>정신, 직관</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>직관</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>이성, 의지, 지성, 논리, 공감, 영감, 목표 지향성, 분석, 상상력</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>뇌, 뇌하수체, 시상하부, 머리, 신경계</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>뇌하수체와 송과체, 내분비계, 좌뇌, 코, 눈, 부비동, 신경계</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>통찰, 상상력, 투시력</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>사물의 본질, 과거와 현재와 미래를 꿰뚫어 보는 통찰</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>사하스라라</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>정수리</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>우주적 지각, 초의식, 합일</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>의지, 의식, 창조성</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>집단 정신</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>영성, 지혜, 깨달음, 자기실현, 이타심, 정직</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>뇌, 송과체, 피부, 생식, 호르몬 균형</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>시상하부, 대뇌, 우뇌, 뇌하수체, 중추신경계, 잠재의식 활동</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>추상적 사고, 초의식</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>초의식, 보편적 의식, 평온</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;자율신경계 센터(ANS 센터)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>관장하는 장기와 계통:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>신체적 측면:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>심리적 측면:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;심신의학적 접근&lt;/h3&gt;&lt;p&gt;차크라는 장기의 에너지 상태와 심리 상태를 연결합니다. 차크라 섹터는 아유르베다 의학을 따르며, 손가락 보기의 손가락 섹터와 다릅니다. 센터의 크기는 해당 섹터의 에너지이며, 왼쪽 또는 오른쪽으로 치우친 정도는 두 손의 에너지 차이입니다.&lt;/p&gt;&lt;p&gt;회색/초록색 구간은 정상, 노란색 구간은 중간 편차, 빨간색 구간은 큰 편차를 나타냅니다. 차트의 왼쪽은 사회생활과 외향성을, 오른쪽은 사생활과 내향성을 나타냅니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>주제: 생존, 안전, 신체적 활력. 극단적인 내향성: 안전에 대한 걱정에 갇혀 움츠러듦, 불신, 행동하려는 의욕 부족. 극단적인 외향성: 쉼 없는 활동, 탐욕, 자기 것을 지키려는 공격성.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>주제: 욕구, 쾌락, 물질적 창조성. 극단적인 내향성: 억눌린 욕구, 수줍음, 쾌락에 대한 죄책감. 극단적인 외향성: 쾌락과 타인의 인정에 대한 의존, 음식과 인간관계에서의 무절제.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>주제: 의지, 자존감, 개인의 힘. 극단적인 내향성: 낮은 자존감, 우유부단함, 갈등 회피. 극단적인 외향성: 지배하고 통제하려는 욕구, 수단을 가리지 않는 야망, 분노.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>주제: 사랑, 연민, 관계. 극단적인 내향성: 정서적 거리 두기, 외로움, 상처받을까 하는 두려움. 극단적인 외향성: 자기희생, 질투, 타인의 욕구 속에서 자신을 잃어버림.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>주제: 소통, 자기표현, 창조성. 극단적인 내향성: 자신을 표현하기 어려움, 자기 생각을 속으로 삼킴. 극단적인 외향성: 지나치게 많은 말, 경청하지 않음, 자기 말을 들어 주기를 바라는 욕구.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>주제: 지성, 직관, 통찰. 극단적인 내향성: 자기 생각 속에 갇혀 지냄, 끝없이 곱씹는 생각, 현실과의 괴리. 극단적인 외향성: 자기 견해를 강요함, 타인의 동기에 대한 의심, 지적 오만.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>주제: 영성, 의미, 합일. 극단적인 내향성: 세상으로부터의 고립, 무의미감. 극단적인 외향성: 남을 구원하려는 사명감, 영적 자만, 일상생활과의 단절.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>신경 센터 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>신경 센터 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>신경 센터 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>신경 센터 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>신경 센터 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>신경 센터 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>신경 센터 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>비대칭</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>평균 에너지</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>신경 센터 정보</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>차크라 정보</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>외향</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>사회생활</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>타인을 향함</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>내향</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>내면의 감정</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>자신을 향함</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>가정</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>차크라 변화</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>차크라 비대칭 %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>연속된 세 번의 스캔을 비교하면 심리·정서 상태 분석을 통해 추가 정보를 얻을 수 있습니다.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>비교에서 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>생성 일시(길이)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>매개변수 비교</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>그래프</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>신경역학</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>플롯</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>차트</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>컬러 보기</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 센터</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>왼쪽 에너지</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>정면 에너지</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>오른쪽 에너지</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>차크라 정렬도</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>신경 센터 정렬도</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>불러오는 중... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>비교 %1 - 플롯</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>비교 %1 - 차트</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>비교 %1 - 클라우드</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>비교 %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>비교 %1 통계</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>에너지장 비교</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>다이어그램 비교</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>균형 %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>에너지장 비교</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>표를 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>신경역학적 특성</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>에너지 예비력* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>그림을 저장할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>최적</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>매우 높음</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>그림을 %1에 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>PDF 파일을 %1에 기록할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>손가락과 섹터</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>섹터</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>장기와 계통</translation>
    </message>
    <message>
        <source>System</source>
        <translation>계통</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>장기</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>에너지(왼쪽)</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>에너지(오른쪽)</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>형상 계수(왼쪽)</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>형상 계수(오른쪽)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>척추뼈</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>치아</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>음</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>양</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>일</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>월</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>년</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>날짜 필터</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>디버그 정보 저장</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip 파일 (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>장치 구성</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>등치선</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>품질 검사</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>필터링하지 않은 이미지</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>윤곽 표시</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>이미지 중심 표시</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>이미지 중심 (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>위쪽 섹터 에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>아래쪽 섹터 에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>왼쪽 섹터 에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>오른쪽 섹터 에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>위/아래 차이, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>왼쪽/오른쪽 차이, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>필터링된 스펙트럼 표시</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>안쪽 타원</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>에너지 균형</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>충전 제어</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>연결 중... 잠시 기다려 주세요.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>노이즈 필터</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>스캔</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>이미지 가져오기</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>매개변수 읽기</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>연속 스캔</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>이미지 수</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>장치 매개변수</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>파일을 기록할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>그림을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>진행 중...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>금속 실린더를 빼고 유리 전극 주변을 환기한 후 금속 실린더를 다시 넣으세요.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>%n초 후에 다음 주기가 시작됩니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>통과</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>안쪽 반경이 잘못되었습니다: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>이미지 위쪽과 아래쪽의 에너지 균형이 잘못되었습니다 %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>이미지 왼쪽과 오른쪽의 에너지 균형이 잘못되었습니다 %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>매개변수가 없습니다</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>새 값 설정됨: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>새 값 %1이(가) 장치에 기록되지 않았습니다</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>장치가 새 충전 제어 값을 확인하지 않았습니다. 품질 검사가 완료되지 않았으니 다시 실행하세요.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>품질 검사를 통과했습니다.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>품질 검사를 중지하세요.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>타원 크기</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>안쪽 원 반경</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>안쪽 윤곽 길이</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>안쪽 윤곽 반경</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>바깥쪽 윤곽 길이</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>바깥쪽 윤곽 반경</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>스펙트럼 매개변수</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>최대 강도</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>평균 강도:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>최고 강도:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>스펙트럼 폭:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>히스토그램 위치</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>장치 정보를 불러오는 중...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>데이터 불러오기 오류</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>사용 시작일</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>마지막 촬영일</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>마지막 보정일</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>총 스캔 수</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>총 촬영 수</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>반환 값이 잘못되었습니다</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>변경 내용 적용</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>같은 이름의 프리셋이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>프리셋을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>사용자 정의</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>오른쪽 눈</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>오른쪽 귀, 코, 상악동</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>턱, 치아 오른쪽</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>갑상선, 인두, 후두, 기관</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>턱, 치아 왼쪽</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>왼쪽 귀, 코, 상악동</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>왼쪽 눈</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>대뇌 영역(피질)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>척추 – 경추부</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>척추 – 흉추부</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>척추 – 요추부</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>천골, 전립선</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>천골</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>미골, 소골반, 전립선</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>미골, 소골반</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>맹장</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>충수</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>상행결장</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>횡행결장</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>흉부 영역, 호흡계</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>면역계</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>담낭</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>간</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>오른쪽 신장</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>심혈관계</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>대뇌 영역(혈관)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>뇌하수체</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>갑상선</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>췌장</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>부신</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>비뇨생식계</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>비장</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>신경계</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>시상하부</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>송과선</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>십이지장</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>회장</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>호흡계</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>유선, 호흡계</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>심장</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>관상혈관</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>하행결장</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>S상결장</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>직장, 전립선</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>직장</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>왼쪽 신장</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>복부 영역</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>심장 왼쪽</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>공장</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>심장 오른쪽</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>레이블 표시</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>제목 표시</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>HS = %1</source>
        <translation>HS = %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>관련 원소</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>관장하는 기능</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>관련 장기</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>불균형의 특징</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>균형을 위해 아유르베다가 권하는 것</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>바타</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>공기와 에테르(공간)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>호흡, 순환, 신경 자극을 포함한 움직임</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>결장, 뇌, 허벅지, 뼈, 신장, 방광, 췌장</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>불안, 불면, 건조한 피부, 소화 문제</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>따뜻하고 영양가 있는 음식, 규칙적인 생활, 안정감과 이완을 돕는 습관</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>피타</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>불과 물</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>소화, 대사, 에너지 생성</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>소장, 간, 비장, 담낭, 신장, 심장, 췌장</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>과민함, 염증, 위산 과다, 피부 문제</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>열을 식히고 진정시키는 음식, 마음챙김, 차분하고 침착한 상태를 돕는 활동</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>카파</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>흙과 물</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>몸의 구조와 윤활</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>위, 폐, 심포, 삼초, 방광, 췌장</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>무기력, 체중 증가, 울체, 호흡기 문제</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>따뜻하고 가벼운 음식, 규칙적인 운동, 자극과 온기를 주는 활동</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>관련 원소</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>관장하는 기능</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>관련 장기</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>불균형의 특징</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>균형을 위해 아유르베다가 권하는 것</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>인도에서 시작된 고대 의학 체계인 아유르베다는 인체의 생리적·심리적 기능을 다스리는 세 가지 근본 에너지, 곧 도샤를 인정합니다. 이것이 바타, 피타, 카파입니다. 아유르베다 철학에 따르면 모든 사람은 이 도샤들의 고유한 조합인 프라크리티(체질)를 가지고 있으며, 이것이 신체적·정신적·정서적 특성에 영향을 줍니다. 도샤의 불균형은 여러 건강 문제의 근본 원인으로 여겨집니다.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>도샤 정보</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>다운로드가 끝나기 전에 서버 또는 계정이 변경되었습니다.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>서버가 목록에 있는 것과 다른 스캔을 보냈습니다.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>문서 편집</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>가운데 맞춤</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>양쪽 맞춤</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>이미지 삽입</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>파일 %1을(를) 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>문서 인쇄</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>문서를 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>손가락 이미지 편집</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>브러시 크기</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>타원 편집</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>타원 초기화</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>이미지 편집</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>채우기 색</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>오프라인 측정 편집</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>파일 %1 저장 중 오류가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>스타일 편집</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>스타일 적용</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>장기</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>매우 높음</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>에너지,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS 왼쪽</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS 오른쪽</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>높은 스트레스는 단순히 &quot;긴장을 풀어야 한다&quot;는 신호가 아니라 중요한 건강 신호입니다. 가장 효과적인 방법은 보통 &lt;b&gt;다각적&lt;/b&gt; 접근입니다. 주요 스트레스 요인을 파악하고, 수면과 일상 리듬을 회복하고, 규칙적인 적당한 운동을 더하고, 신경계를 진정시키는 짧은 기법을 사용하며, 증상이 지속되거나 일상에 지장을 줄 때는 전문가의 도움을 받으세요. WHO가 권장하는 자가 관리 방법에는 그라운딩, 도움이 되지 않는 생각과 거리 두기, 자신의 가치에 따라 행동하기, 자신에게 친절하기, 힘든 감정을 위한 자리 만들기가 있습니다.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>권장 사항</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>즉시 할 수 있는 조치</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>3~5분 동안 천천히 호흡하되, 깊은 호흡을 억지로 하지 말고 날숨을 들숨보다 조금 길게 하세요.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>긴장이 높아지면 잠깐 걷거나 스트레칭을 하거나 장소를 바꾸세요.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>동시에 처리해야 할 요구를 줄이세요. 모든 것을 한 번에 해결하려 하지 말고 스스로 통제할 수 있는 다음 행동 하나를 고르세요.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>불안을 주는 뉴스, 업무 메시지, SNS를 반복해서 접하는 것을 줄이고, 특히 잠들기 전에는 피하세요.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>밤에는 휴대폰을 침대 옆에 두지 마세요.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>일상의 기본</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>가장 중요한 것은 좋은 수면입니다. 대부분의 성인은 약 7~9시간, 일정한 취침·기상 시간을 지키세요.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>규칙적인 적당한 신체 활동을 조금씩 늘려 가세요. 기운이 없을 때는 10~20분 걷기부터 시작해 점차 늘리세요.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>규칙적이고 균형 잡힌 식사를 하고, 술, 니코틴, 진정제 등의 물질을 주된 대처 수단으로 쓰지 마세요.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>성과와 관계없는 즐거운 활동으로 진정한 회복 시간을 계획하세요.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>지지해 주는 사람 한 명 이상과 연락을 유지하세요. 사회적 유대는 오래가는 스트레스에서 여러분을 보호합니다.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>심리적 전략</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>1~2주 동안 간단한 스트레스 일지를 쓰세요. 유발 요인, 신체 증상, 생각, 수면, 카페인과 술, 그리고 도움이 된 것을 적습니다.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>통제할 수 있는 문제와 없는 문제를 구분하세요. 앞의 문제에는 작은 행동을 하고, 뒤의 문제에는 수용과 주의 전환을 연습하세요.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>인지행동치료, 마음챙김 기반 치료 또는 WHO의 체계적인 자가 관리 프로그램을 고려하세요. 치료를 받기 어려울 때는 안내에 따른 자가 관리가 도움이 됩니다.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>업무가 큰 원인이라면 개인의 대처에만 의존하지 말고 현실적인 우선순위, 경계, 업무량, 회복 기간에 대해 이야기하세요.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>앞으로 2주 동안은 강도보다 꾸준함을 우선하세요:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>일정한 취침 및 기상 시간.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>대부분의 날에 가벼운~중간 강도의 움직임 20분.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>하루 두 번, 5분간 천천히 호흡하거나 그라운딩하기.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>매일 또는 일주일에 여러 번 의미 있는 사회적 교류 한 번.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>주요 스트레스 요인에 대한 분명하고 실행 가능한 행동 한 가지.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>매주 끝에 간단히 돌아보기: 수면, 느낀 스트레스, 기분, 일상 기능, 대처 방식.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>높은 스트레스는 단순히 &quot;긴장을 풀려고 노력&quot;해서 해결되지 않습니다. 이는 스트레스 반응이 계속 활성화된 상태를 반영하며 수면, 집중력, 기분, 혈압, 소화, 면역, 일상 기능에 영향을 줄 수 있습니다. 가장 효과적인 방법은 즉각적인 진정 전략과 장기적인 변화를 함께하고, 필요하면 전문가의 도움을 받는 것입니다.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>우선 할 일</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>2~5분 동안 천천히 호흡하세요. 약 4초 동안 부드럽게 들이쉬고 약 6초 동안 내쉽니다. 어지럽거나 불편하면 멈추세요.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>잠시 자극을 줄이세요: 화면, 알림, 카페인, 스트레스를 주는 대화.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>지치거나 자극이 지나칠 때는 격한 운동 대신 가벼운 산책이나 스트레칭을 선택하세요.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>그라운딩 기법을 사용하세요. 보이는 것 다섯 가지, 느껴지는 것 네 가지, 들리는 것 세 가지, 냄새 맡을 수 있는 것 두 가지, 맛볼 수 있는 것 한 가지를 말해 봅니다.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>술, 니코틴, 진정제를 주된 대처 수단으로 쓰지 마세요.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>일일 권장 사항</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>일정한 취침·기상 시간을 지키고, 잠들기 전에는 차분히 긴장을 푸는 시간을 가지세요.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>낮 동안 햇빛을 쬐고 가볍게 몸을 움직이세요.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>에너지를 위해 설탕이나 과도한 카페인에 의존하지 말고 단백질, 채소, 통곡물, 충분한 수분이 있는 규칙적인 식사를 하세요.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>부담이 큰 일은 작은 단계로 나누고, 지치기 전에 짧은 휴식을 계획하세요.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>특히 근무 시간 외에는 업무와 연락의 경계를 지키세요.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>성과와 관계없는 회복 활동을 하루 한 가지 하세요: 자연, 음악, 사람과의 교류, 마음챙김 또는 취미.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>1~2주 동안 스트레스 유발 요인, 수면, 카페인, 증상, 회복을 기록하되, 기록 자체가 또 다른 스트레스가 되지 않도록 하세요.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>긴급 경고 신호</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>가슴 통증, 심한 호흡 곤란, 실신, 새로운 신경학적 증상 또는 자해 생각이 있으면 즉시 의료 도움을 받으세요. 당장 위험하다면 응급 서비스나 위기 상담 서비스에 연락하세요.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>실용적인 결론</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>합리적인 시작 계획:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>수면과 식사 시간을 안정시킵니다.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>매일 가벼운 움직임과 짧은 호흡 연습을 더합니다.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>카페인과 불필요한 자극을 줄입니다.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>주요 스트레스 요인을 파악하고 바꿉니다.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>증상이 지속되거나 심하거나 악화되면 전문가의 평가를 받으세요.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>목표는 모든 스트레스를 없애는 것이 아니라 스트레스가 많은 시기 사이에 회복하는 능력을 되찾는 것입니다.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>낮은 에너지와 높은 스트레스는 서로를 강화합니다. 스트레스는 수면, 식욕, 집중력, 회복을 해치고, 충분히 회복하지 못하면 평범한 일도 더 버겁게 느껴집니다. 지속되거나 원인을 알 수 없는 피로가 곧 &quot;번아웃&quot;인 것은 아닙니다. 흔한 의학적 원인으로는 빈혈, 갑상선 질환, 당뇨병, 약물의 영향, 기분 장애, 수면 무호흡, 영양 결핍, 최근의 감염이 있습니다.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>가장 적절한 방법은 더 무리하거나 각성제에 의존하는 대신, 의학적 판단에 따라 수면, 활동, 영양, 심리적 회복을 단계적으로 되찾는 것입니다.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>수면을 회복의 첫 번째 목표로</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>주말을 포함해 매일 같은 시간에 일어나세요.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>침실을 조용하고 어둡고 서늘하게 하고, 잠들기 전 자극적인 화면 사용을 줄이세요.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>잠자리에 들기 직전의 늦은 과식, 술, 카페인을 피하세요.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>코를 심하게 골거나, 자다가 숨이 막히거나 헐떡이거나, 두통과 함께 깨거나, 낮에 몹시 졸리다면 수면 무호흡에 대해 구체적으로 문의하세요.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>부드럽고 조절된 활동</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>10~20분 걷기, 유연성 운동, 가벼운 자전거 타기처럼 감당할 수 있는 움직임부터 시작하고, 증상이 나빠지지 않으면 점차 늘리세요.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>무리한 뒤 오래 회복하는 &quot;모 아니면 도&quot; 패턴을 피하세요.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>규칙적인 활동은 수면, 기분, 집중력, 삶의 질을 돕습니다. 강도는 현재의 체력에 맞추세요.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>영양과 수분 섭취 안정시키기</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>단백질, 채소나 과일, 식이섬유가 풍부한 탄수화물, 건강한 지방이 있는 규칙적인 식사를 하세요.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>반복적인 카페인이나 당분이 많은 음식을 주된 에너지 전략으로 삼지 마세요.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>충분히 수분을 섭취하고, 특히 체중이 줄었거나 식욕이 떨어졌을 때는 제한적인 식단을 의사나 영양사와 점검하세요.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>스트레스 반응뿐 아니라 스트레스 부하 자체를 줄이기</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>가장 큰 스트레스 요인 두세 가지 각각에 구체적인 변화를 하나씩 주세요: 불필요한 약속 줄이기, 연락의 경계 정하기, 위임하기, 회복 시간 확보하기.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>매일 짧게 긴장을 낮추는 연습을 하세요: 느린 호흡, 점진적 근육 이완, 마음챙김, 자연 속에서 보내는 시간, 조용한 산책.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>불안, 우울한 기분, 짜증, 절망감, 흥미 상실이 계속되면 심리치료나 다른 근거 기반 정신건강 지원을 고려하세요.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>일상 활동을 기록하기 시작하세요</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>유발 요인을 찾기 위해 수면 시간과 질, 에너지, 스트레스 강도, 식사, 카페인과 술, 해당되는 경우 월경이나 호르몬 관련 증상, 통증, 사고의 어려움을 기록하세요.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>전문가와 상담하기</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>긴급 도움 요청하기</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>피로와 함께 가슴 통증, 심한 호흡 곤란, 실신, 새로운 신경학적 쇠약이나 혼란, 지속되는 고열, 원인 모를 큰 체중 감소, 검은 변이나 혈변, 자해 생각이 있으면 즉시 진료를 받으세요. 체중 감소, 기분 변화, 수면 중 헐떡임을 동반한 지속적인 피로도 자가 관리만이 아니라 의학적 평가가 필요합니다.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>현실적인 첫 목표는 최고의 에너지가 아니라 안정된 기반입니다: 일정한 취침·기상 시간, 규칙적이고 영양가 있는 식사, 매일의 짧은 움직임, 정해진 스트레스 완화 시간, 가능한 의학적 원인에 대한 적시 평가.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>낮은 에너지는 수면 부족, 나쁜 식습관, 탈수, 운동 부족, 스트레스 같은 생활 습관 요인 때문인 경우가 많으며, 빈혈, 비타민 결핍, 갑상선 문제, 만성 질환 같은 의학적 상태와 관련될 수도 있습니다. 생활 습관 개선이 도움이 되는 경우가 많지만, 피로가 계속되면 의학적 평가를 받아야 합니다.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>매일 밤 최소 7시간 양질의 수면을 취하고, 수면 장애는 치료하세요.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>하루 종일 물을 충분히 마시세요. 가벼운 탈수도 에너지를 떨어뜨립니다.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>가공되지 않은 식품, 기름기 적은 단백질, 통곡물, 과일과 채소로 균형 잡힌 식사를 하세요.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>심혈관 건강과 기분을 위해 꾸준히 신체 활동을 하세요.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>이완 기법과 생활 습관 조정으로 스트레스를 관리하세요.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>매일 밤 잠들기 전에 Restiva 장치를 사용하세요.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>에너지 급락을 부르는 과식과 첨가당을 피하세요.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>하루에 물을 1~2리터 마시세요.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>오래 앉아 있을 때는 움직이거나 스트레칭으로 중간중간 끊어 주세요.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>불안정한 자율신경계(ANS)</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>ANS의 기능 장애나 불안정은 신경 질환, 전신 질환, 부상 같은 기저 질환과 관련된 경우가 많으며, 심박수, 혈압, 호흡 및 기타 생명 과정이 부적절하게 반응합니다.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>기립성 저혈압, 어지럼증, 피로, 심혈관 불안정, 소화 문제를 일으킬 수 있으며, 치료하지 않으면 위험이 커집니다.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>흔히 부교감 신경 긴장도에 비해 교감 신경이 과활성된 형태로 나타납니다.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>불안정한 자율신경계 관리를 위한 권장 사항</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>흔한 유발 요인을 피하세요: 더위, 오래 서 있기, 탈수, 술, 지나치게 많은 식사, 갑작스러운 자세 변화. 적은 양의 식사가 더 잘 맞는 경우가 많습니다.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>운동은 조심스럽게 하세요. 리컴번트 자전거, 수영 등 서서 하지 않는 운동부터 시작해 점차 서서 하는 운동으로 옮기고, 뚜렷한 증상이 있을 때는 절대 무리하지 마세요.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>수분 섭취: 하루 약 2~3L, 심장·신장·혈압 문제가 있으면 개인에 맞게 조정하세요.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>가슴 통증을 동반한 실신, 심한 호흡 곤란, 지속되거나 매우 비정상적인 심장 리듬, 새로운 신경학적 증상, 빠르게 악화되는 증상이 있으면 즉시 진료를 받으세요.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>교감 신경계(SNS) 우세란 &quot;투쟁 또는 도피&quot; 반응이 과도하게 활성화되어 진정 작용을 하는 부교감 신경계(PNS)와 균형이 깨진 상태를 말합니다. 이러한 과활성이 오래 지속되면 신체적, 정서적, 호르몬 장애가 생깁니다.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>증상: 심박수와 혈압 상승, 특히 목·어깨·턱의 근육 긴장, 소화 문제, 두통, 과도한 땀, 차가운 손발, 떨림, 불안, 초조함, 짜증, 집중 곤란, 수면 문제, 과잉 경계.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>원인: 만성 스트레스, 나쁜 식습관, 수면 부족, 정서적 트라우마, 신체적 부상, 염증, 환경적 스트레스 요인.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>장기적 영향: 코르티솔 증가, 갑상선 기능 이상, 면역력 저하, 조직 손상, 만성 염증, 신경병증성 통증.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>수면: 편안한 수면을 위해서는 부교감 신경 우세로의 전환이 필요합니다. 과활성된 교감 신경은 심박수, 혈압, 땀, 각성을 높게 유지해 잠들기와 깊이 자기를 어렵게 합니다.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>과활성된 교감 신경을 진정시키기 위해 마음챙김, 명상, 깊은 호흡, 이완으로 스트레스를 관리하세요.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>근육 긴장을 풀고 심혈관 건강을 위해 걷기, 요가, 태극권, 수영 같은 부드러운 신체 활동을 선택하세요.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>부교감 신경 회복을 돕기 위해 좋은 수면 위생을 우선하세요.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>자연식품 위주의 균형 잡힌 식사를 하고 카페인, 술 같은 자극물을 줄이세요.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>교감 신경 과부하를 막기 위해 페이스를 조절하고 무리하지 마세요.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>이완과 정서적 안녕을 돕는 취미와 즐거운 활동을 생활에 넣으세요.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>밤 동안 부교감 신경 긴장도를 높이기 위한 생활 습관 변화</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>일정한 수면 일정과 차분한 취침 전 습관을 지키고, 잠들기 최소 한 시간 전에는 화면을 피하며, 편안한 침구가 있는 어둡고 서늘하고 조용한 침실에서 자고, 저녁에는 조명을 낮춰 멜라토닌 분비를 도우세요.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>호흡 및 이완 기법</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>부교감 신경계(PNS)를 활성화하기 위해 횡격막 호흡(깊은 복식 호흡)을 연습하세요.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>잠들기 전에 마음챙김 명상이나 안내에 따른 이완 운동을 하세요.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>매일 밤 침대에서 잠들기 전에 &lt;b&gt;Restiva&lt;/b&gt; 장치를 사용하세요.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>자연 바닥을 맨발로 걷거나 접지 용품을 사용하는 등 그라운딩을 시도해 보세요.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>라벤더나 카모마일 같은 진정 효과가 있는 향(아로마테라피)으로 이완을 도우세요.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>신체 활동</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>교감 신경 과활성을 줄이기 위해 낮이나 초저녁에 요가, 태극권, 명상 같은 부드러운 운동을 하세요.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>매일 저녁 식사 후 최소 20분 걸으세요.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>부교감 신경 우세는 몸의 &quot;휴식과 소화&quot; 상태가 우세하다는 뜻입니다. 평온, 이완, 회복을 돕지만 반응이 느리고 정신 활동이 저하되었음을 나타낼 수도 있습니다.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>신체적·정신적 안녕을 증진하고 스트레스 반응을 상쇄하며 항상성, 에너지 보존, 치유, 면역 회복력을 돕습니다. 지나치게 우세하면 저혈압, 피로, 소화 지연을 일으킬 수 있습니다.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>최적의 건강과 회복력을 위해서는 부교감 신경 우세와 적절한 교감 신경 반응 사이의 균형이 필수입니다.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>이 스캔에는 요약 결과가 없어 결론을 위한 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>최적 영역에 있습니다. 지금처럼 계속하세요.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>이 스캔에는 자율 신경 균형 값이 없어 이 항목의 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>자율 신경 균형이 최적 상태입니다. 지금처럼 계속하세요.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>환경과 좋은 균형(항상성)을 이루고 있습니다. 신체적 문제는 몸과 마음의 힘으로 보완되고 있습니다. 지금처럼 계속하세요.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>환경과의 균형(항상성)이 낮아져 있습니다. 신체적 문제가 몸과 마음의 힘으로 충분히 보완되지 않습니다. 스트레스와 에너지 수준을 확인하세요.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>환경과의 균형(항상성)이 낮습니다. 신체적·심리적 문제가 몸과 마음의 힘으로 보완되지 않습니다. 스트레스와 에너지 수준을 확인하세요. 신체 상태를 전반적으로 검진받으세요. 통증, 피로, 기타 증상에 주의하세요.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>미토콘드리아 예비력이 최적입니다. 몸과 마음의 모든 힘을 사용할 수 있습니다. 지금처럼 계속하세요.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>미토콘드리아 예비력이 보통입니다. 높은 스트레스와 과도한 신체 부담을 피하도록 하세요. 수면과 영양에 신경 쓰세요.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>미토콘드리아 예비력이 낮아져 있습니다. 높은 스트레스와 과도한 신체 부담을 피하도록 하세요. 수면과 영양에 신경 쓰세요. 스트레스와 에너지 수준을 확인하세요.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>미토콘드리아 예비력이 낮습니다. 부정적인 결과를 피하려면 원인을 찾아야 합니다. 전문가와 상담하세요. 스트레스와 에너지 수준을 확인하세요. 신체 상태를 전반적으로 검진받으세요. 통증, 피로, 기타 증상에 주의하세요.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>에너지 예비력</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>장기</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>치아</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>경락</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>척추뼈</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>생활 방식에 대한 결론과 권장 사항&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Lumetra 생활 방식 팀 제공&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>다음 생활 영역을 개선해야 합니다:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>생활 방식이 이상적입니다! 어떻게 하셨나요? 다른 사람들과 비결을 나눠 주세요.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>생활 방식이 거의 이상적입니다. 정말 인상적입니다!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>평범한 생활 방식이지만 개선할 여지가 있습니다. 더 잘할 수 있습니다.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>평범한 생활 방식이지만 더 나아질 수 있습니다!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>정상</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>에너지 수준: %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>스트레스</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>교감/부교감 균형</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>회복력</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>에너지 예비력</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>모든 그림 저장</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>개인 맞춤 음악을 사용하려면 Restiva가 필요합니다</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>균형 보기</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>컬러 보기</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 센터</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>음양 균형</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>경락</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;약간 낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;최적&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;약간 높음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;높음&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>치아</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>척추뼈</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>최적 면적 다이어그램 보기</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>최적 에너지 다이어그램 보기</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>면적 다이어그램 표시</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>에너지 균형</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>장기 에너지</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>장기와 계통</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>에너지 스캔 분석</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>권장 사항</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>다이어그램</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>마우스를 올리면 설명이 표시됩니다</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>해석 방법</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>펼치기</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>스트레스</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>파일을 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(매개변수)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>손가락을 클릭하면 팝업 창이 열리고 해당 손가락의 실제 섹터 분포를 볼 수 있습니다.&lt;br&gt;&lt;br&gt;팝업 창 왼쪽 위의 팔레트 버튼을 누르면 원본 이미지가 회색조로 표시됩니다. 이 모드는 256단계로, 10단계뿐인 컬러 모드보다 육안 분석에 더 유용합니다.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>이 탭은 비정상적인 방출을 찾기 위해 발광을 육안으로 평가할 때 사용합니다.&lt;br&gt;&lt;br&gt;인체 모형 주변의 빛은 손가락 이미지 섹터를 투영한 것이며 오라가 아닙니다. 색은 인위적으로 입힌 것이며 실제 발광은 회색조입니다. 원본 이미지는 &quot;손가락&quot; 탭에 있습니다(손가락을 클릭하고 회색조 모드 선택). 구조 분석과 매뉴얼 &quot;Lumeq/Vorx 이미지 유형&quot;과의 비교에 사용하며, 이 매뉴얼은 가까운 Lumetra 대리점에 요청할 수 있습니다.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&quot;음양&quot; 프로그램은 전통 중국 의학(TCM)에 기반한 12개의 에너지 경락을 다룹니다.&lt;br&gt;&lt;br&gt;TCM에 따르면 6개 경락의 경혈은 손에, 6개는 발에 있으며, 섹터 다이어그램은 수지침(Su-Jok)에 기반합니다. 이 탭은 둘을 연결하여 수지침 혈점을 통해 TCM 경락을 분석합니다. 손에 대응하는 섹터가 하나뿐인 경락에는 균형 값이 없습니다.&lt;br&gt;&lt;br&gt;두 가지 매개변수가 표시됩니다.&lt;ul&gt;&lt;li&gt;&lt;i&gt;에너지&lt;/i&gt; – 경락 섹터의 평균 에너지&lt;/li&gt;&lt;li&gt;&lt;i&gt;균형&lt;/i&gt; – 왼쪽과 오른쪽 섹터의 차이(%)&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>30년 이상 Vorx 기술을 연구하고 응용한 결과, 대다수 사람들의 장기와 계통의 에너지 상태에는 생활 방식과 직접 관련된 비슷한 편차가 나타난다는 것이 밝혀졌습니다.&lt;br&gt;&lt;br&gt;에너지 상태에 가장 큰 영향을 주는 생활 영역은 여섯 가지입니다.&lt;ul&gt;&lt;li&gt;영양&lt;/li&gt;&lt;li&gt;수면 습관&lt;/li&gt;&lt;li&gt;호르몬(성) 활동&lt;/li&gt;&lt;li&gt;환경&lt;/li&gt;&lt;li&gt;신체 활동(단전 상태)&lt;/li&gt;&lt;li&gt;심리 / 의식 상태&lt;/li&gt;&lt;/ul&gt;각 영역은 장기, 계통, 종합 매개변수와 연결되어 있습니다. 구를 클릭하면 설명이 표시됩니다.&lt;br&gt;&lt;br&gt;아래 표는 생활 영역별 기준치를 보여 줍니다.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Lumetra의 에니어그램&lt;br&gt;&lt;br&gt;에니어그램은 인간의 성격을 아홉 가지 유형으로 분류하는 성격 유형론 체계이며, 각 유형에는 고유한 핵심 동기, 두려움, 욕구, 행동 패턴이 있습니다.&lt;br&gt;&lt;br&gt;이 말은 그리스어 &lt;i&gt;ennea&lt;/i&gt;(아홉)와 &lt;i&gt;gramma&lt;/i&gt;(쓰거나 그린 것)에서 왔습니다. 유형은 세 가지 지능 중심을 이룹니다.&lt;ul&gt;&lt;li&gt;가슴 유형 2, 3, 4(감정)&lt;/li&gt;&lt;li&gt;머리 유형 5, 6, 7(사고)&lt;/li&gt;&lt;li&gt;장 유형 8, 9, 1(본능)&lt;/li&gt;&lt;/ul&gt;분석은 1~7번의 일곱 가지 유형을 다룹니다.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>구강 건강과 몸의 다른 부분 사이의 연관성은 흔히 치아-장기 도표나 경락 도표로 설명됩니다.&lt;br&gt;&lt;br&gt;동양 의학과 침술에 뿌리를 둔 이러한 도표는 경락과 신경계를 통해 각 치아를 장기와 연결합니다. 진단 도구는 아닙니다. 장기의 감염이나 불균형이 해당 치아에 나타날 수 있으며, 그 반대도 마찬가지입니다.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>TCM과 일부 현대 통합 의학 분야에 따르면 척추뼈, 신경, 경혈/경락은 서로 연결되어 있습니다.&lt;br&gt;&lt;br&gt;경혈은 체성-내장 반사를 통해 척수 신경 분절에 대응합니다. 각 장기는 특정 척수 분절과 연결되어 있고, 척추뼈 근처의 경혈은 그 분절이 지배하는 장기에 영향을 줄 수 있습니다. 따라서 각 척추뼈는 경혈 및 장기와 연결되며, 이 탭은 장기 에너지를 척추뼈와 연결해 보여 줍니다. 에너지 기준치는 다른 모든 탭과 같습니다.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>각 장기와 계통의 값은 발광의 면적 매개변수, 즉 보정 실린더 발광 대비 손가락 발광의 비율에 기반합니다.&lt;br&gt;&lt;br&gt;왼쪽과 오른쪽 다이어그램 사이의 불균형은 스트레스에 대한 일시적 반응, 회복 또는 질병의 시작을 뜻할 수 있습니다. 오른쪽 다이어그램에 문제 섹터가 많으면 의식 수준의 문제를, 왼쪽에 많으면 잠재의식 수준의 문제를 가리킵니다.&lt;br&gt;&lt;br&gt;HS 매개변수(적분 면적)는 다이어그램의 평균값과 같습니다.&lt;ul&gt;&lt;li&gt;&lt;i&gt;적분 면적 매우 낮음&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;적분 면적 낮음&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;적분 면적 정상&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;적분 면적 높음&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;적분 면적 매우 높음&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>각 장기와 계통의 값은 에너지 매개변수(면적 * 강도 * 보정 계수)에 기반합니다.&lt;br&gt;&lt;br&gt;값은 &quot;균형&quot; 탭과 &quot;장기 에너지&quot; 탭의 값과 같습니다. 면적 다이어그램과 마찬가지로 왼쪽과 오른쪽 다이어그램을 비교하세요. 불균형은 스트레스에 대한 일시적 반응, 회복, 질병의 시작, 또는 의식(오른쪽)이나 잠재의식(왼쪽) 수준의 문제를 뜻할 수 있습니다. 가장 높은 장기와 가장 낮은 장기를 찾고, 비교 모드에서 스캔을 비교하세요.&lt;br&gt;&lt;br&gt;«면적 다이어그램 표시» 버튼은 두 다이어그램을 겹쳐 가장 큰 차이와 가장 작은(또는 음의) 차이를 찾을 수 있게 합니다.&lt;br&gt;&lt;br&gt;에너지 예비력 백분율은 실험적인 값이며 아직 기준치가 없습니다.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>양손 모두에 섹터가 있는 장기와 계통의 목록입니다.&lt;br&gt;&lt;br&gt;흐린 막대는 불균형이 20% 미만(정상)임을, 강조된 막대는 20%를 넘는 불균형을 뜻합니다. 일시적인 불균형은 정상적인 적응입니다. 여러 스캔에서 계속 불균형인 막대를 살펴보세요(네 번 중 한 번은 일시적인 적응일 수 있습니다). 40%를 넘는 불균형은 스캔 한 번만으로도 의미가 있습니다(값은 &quot;장기 에너지&quot; 탭에 있습니다).&lt;br&gt;&lt;br&gt;&lt;i&gt;팁:&lt;/i&gt; 가장 불균형이 심한 장기 3개 이내에 집중하세요.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>모든 장기와 계통, 그리고 해당 에너지와 균형 수준의 전체 목록입니다.&lt;br&gt;&lt;br&gt;값은 &quot;균형&quot; 탭과 &quot;에너지 예비력&quot; 다이어그램의 값과 같고, 계통별 평균값이 추가됩니다. 왼쪽 사각형은 에너지, 오른쪽 사각형은 균형을 나타내며, 값은 이름 뒤 괄호 안에 같은 순서로 표시됩니다. 대부분의 소화 기관은 한 손에만 섹터가 있으므로 에너지만 표시됩니다.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>신체, 감정, 지성의 세 가지 바이오리듬은 모두 생년월일부터 계산되므로 이 그래프는 생년월일에 따라 달라집니다.&lt;br&gt;&lt;br&gt;카드에 생년월일이 없으면 바이오리듬 탭이 표시되지 않습니다. 각 주기에는 고유한 파장이 있습니다. 예측할 달을 선택할 수 있습니다. 세 주기가 모두 바닥에 있는 날은 그 사람에게 힘든 날일 수 있습니다.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>음악 저장</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(음악)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 파일 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>이 센터의 정렬도를 바탕으로 음악 만들기</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>이 차크라의 정렬도를 바탕으로 음악 만들기</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(제품)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>장기</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>치아</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(에너지장)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>그림을 저장할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>에너지장 저장</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(면적 다이어그램)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(에너지 다이어그램)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(균형 %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(장기 에너지)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(음양)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(바이오리듬)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(손가락)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(장기 균형)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>그림을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>다음 그림을 저장할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(소견)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;&lt;b&gt;스트레스 지수&lt;/b&gt;는 여러 Lumetra 매개변수로 계산하며 생리적 스트레스 수준을 나타냅니다.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;안정&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;최적&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;약간 높음&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;높음&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;매우 높음&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;과도함&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;에너지&lt;/b&gt; – 몸 전체의 에너지:&lt;ul&gt;&lt;li&gt;&lt;i&gt;낮음&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;약간 낮음&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;최적&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;높아짐&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;높음&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;교감/부교감 균형&lt;/b&gt;(10&lt;sup&gt;-2&lt;/sup&gt; 줄) – 몸 왼쪽과 오른쪽의 에너지 차이:&lt;ul&gt;&lt;li&gt;&lt;i&gt;최적&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;중간&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;높음&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;회복력&lt;/b&gt; – 스트레스 후 회복하는 능력:&lt;ul&gt;&lt;li&gt;&lt;i&gt;최적&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;낮음&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;에너지 예비력&lt;/b&gt; – 몸이 끌어 쓸 수 있는 에너지:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;낮은 수준&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;약간 낮은 수준&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;평균 수준&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;정상 수준&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;높은 수준&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>에너지 예비력* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>개인 맞춤 음악을 사용하려면 Restiva가 필요합니다 (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>파트너 제품</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>개혁가</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>조력가</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>성취가</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>개인주의자</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>탐구자</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>열정가</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>평화주의자</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>충성가</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>도전자</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;유형 1 – 개혁가&lt;/b&gt;&lt;br&gt;&lt;br&gt;개혁가는 선한 사람이 되고, 정직하게 살며, 잘못된 것을 바로잡고 싶은 깊은 바람에 이끌립니다. 그 중심에는 타락하거나 결함이 있거나 비난받을 만한 존재가 되는 것에 대한 두려움이 있어, 스스로에게 높은 기준을 세우고 자신의 충동을 세심하게 살핍니다. 그 에너지는 안정과 안전, 그라운딩의 토대인 뿌리 센터와 연결됩니다. 이 센터가 안정되어 있을 때, 개혁가의 이상은 끊임없는 노력이 아니라 단단한 땅 위에 서게 됩니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;유형 2 – 조력가&lt;/b&gt;&lt;br&gt;&lt;br&gt;조력가는 사랑받고 필요한 존재라고 느끼고 싶은 바람에 이끌리며, 따뜻함과 관심, 실질적인 보살핌으로 사람들에게 다가갑니다. 가장 깊은 두려움은 원치 않는 존재가 되거나 있는 그대로의 자신으로는 사랑받을 자격이 없는 것이어서, 자신이 얼마나 베푸는지로 자기 가치를 가늠하기도 합니다. 그 에너지는 사랑과 연민, 유대의 자리인 가슴 센터와 연결됩니다. 이 센터가 양쪽으로 열려 있을 때, 주는 것과 받는 것이 똑같이 편안하게 흐릅니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;유형 3 – 성취가&lt;/b&gt;&lt;br&gt;&lt;br&gt;성취가는 가치 있고 인정받으며 성공한 사람이 되고 싶은 바람에 이끌리며, 목표를 세우고 이루어 내는 드문 재능을 지니고 있습니다. 가장 깊은 두려움은 성취가 없으면 자신이 아무 가치도 없다는 것이어서, 자신이 누구인지와 무엇을 하는지를 혼동하게 되기도 합니다. 그 에너지는 개인의 힘과 자신감, 자존감의 중심인 태양신경총과 연결됩니다. 이 센터가 건강할 때, 추진력은 인정받고 싶은 욕구가 아니라 진정한 자기 가치에서 나옵니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;유형 4 – 개인주의자&lt;/b&gt;&lt;br&gt;&lt;br&gt;개인주의자는 진정한 자신을 찾고 의미와 아름다움으로 가득한 삶을 살고 싶은 바람에 이끌립니다. 가장 깊은 두려움은 자기만의 의미가 없는 것, 평범한 것, 또는 다른 사람들은 가진 듯한 무언가가 자신에게만 없는 것입니다. 그 에너지는 진정한 자기표현과 소통, 진실을 말하는 것의 중심인 목 센터와 연결됩니다. 이 센터가 자유롭게 흐를 때, 깊은 감정은 안에 갇혀 있지 않고 말과 예술, 솔직한 대화로 표현됩니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;유형 5 – 탐구자&lt;/b&gt;&lt;br&gt;&lt;br&gt;탐구자는 세상을 이해하고 그 안에서 능력 있고 유능한 사람이 되고 싶은 바람에 이끌립니다. 가장 깊은 두려움은 무력해지거나 감당할 수 없게 되거나 침범당하는 것이어서, 자신의 시간과 에너지, 사생활을 조심스럽게 지킵니다. 그 에너지는 통찰과 지각, 내면의 앎의 중심인 미간 센터와 연결됩니다. 이 센터가 맑을 때, 예리한 관찰은 안전한 거리에 머물지 않고 나누고 활용할 수 있는 지혜로 무르익습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;유형 6 – 충성가&lt;/b&gt;&lt;br&gt;&lt;br&gt;충성가는 안전과 지지, 안내를 바라는 마음에 이끌리며, 자신이 믿는 사람과 집단에 깊이 헌신합니다. 가장 깊은 두려움은 지지 없이 예측할 수 없는 세상에 홀로 남겨지는 것이어서, 무엇이 잘못될 수 있을지 미리 살핍니다. 그 에너지는 기본적인 신뢰, 안정, 안전이라는 측면에서 뿌리 센터와 연결됩니다. 이 토대가 단단할 때, 경계심은 풀어지고 자신과 삶에 대한 차분한 믿음으로 바뀝니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;유형 7 – 열정가&lt;/b&gt;&lt;br&gt;&lt;br&gt;열정가는 행복하고 만족하며 자유롭고 싶은 바람에 이끌리며, 호기심과 유머, 재빠르고 창의적인 생각으로 삶을 맞이합니다. 가장 깊은 두려움은 결핍되거나 갇히거나 고통 속에 머물러 있는 것이어서, 많은 선택지를 열어 두고 상황이 무거워지면 다른 곳으로 옮겨 갑니다. 그 에너지는 즐거움과 즉흥성, 창의성, 감정의 유연함의 중심인 천골 센터와 연결됩니다. 이 센터가 균형을 이룰 때, 기쁨은 들뜬 것이 아니라 깊고 오래가는 것이 됩니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;유형 8 – 도전자&lt;/b&gt;&lt;br&gt;&lt;br&gt;도전자는 자신과 아끼는 사람들을 지키고 자기 삶의 주도권을 쥐고 싶은 바람에 이끌립니다. 가장 깊은 두려움은 상처받거나 통제당하거나 다른 사람의 처분에 맡겨지는 것이어서, 솔직함과 힘으로 세상을 마주합니다. 그 에너지는 의지, 자율성, 주도적인 에너지라는 측면에서 태양신경총과 연결됩니다. 이 센터가 균형을 이룰 때, 날것의 힘은 다른 사람을 위한 자리를 내어 주는 꾸준하고 너그러운 리더십이 됩니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;유형 9 – 평화주의자&lt;/b&gt;&lt;br&gt;&lt;br&gt;평화주의자는 내면의 안정과 마음의 평화, 그리고 주변 사람들과 세상과의 조화를 바라는 마음에 이끌립니다. 가장 깊은 두려움은 상실과 이별이어서, 갈등을 피하고 다른 사람의 바람에 자신을 맞추는 경향이 있습니다. 그 에너지는 합일과 초월, 영적 평화의 중심인 정수리 센터와 연결됩니다. 이 센터가 깨어 있을 때, 평화주의자의 고요함은 자신에게서 잠들어 버리는 방식이 아니라 살아 있고 현존하는 것이 됩니다.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>이 유형의 에너지가 막히거나 지나치게 활성화되면 내면의 비판자가 주도권을 잡습니다. 개혁가는 먼저 자신에게, 이어서 주변의 모든 사람에게 엄격하고 까다로워지며, 작은 실수도 실패의 증거처럼 느껴집니다. 분노를 드러내는 일은 드물고 예의와 자제 뒤에 눌러 두기 때문에, 그 분노는 턱과 어깨, 허리의 긴장으로 몸에 쌓이기 쉽습니다. 일은 끝없는 수정 목록이 되고, 휴식은 누릴 자격이 없는 것처럼 느껴지며, 즐거움은 모든 것이 완벽해질 때까지 미뤄지지만 그때는 결코 오지 않습니다. 다른 사람에게 훈계하거나 옳은 방법은 하나뿐이라고 고집하다가, 자신의 기준 뒤에서 외로움을 느끼기도 합니다. 이때 그라운딩이 큰 도움이 됩니다. 천천히 걷기, 맨발로 땅을 밟는 시간, 제대로 된 휴식이 포함된 꾸준한 일과가 그것입니다. 어떤 일은 이만하면 충분하다고 허락하고, 좌절감이 원망으로 굳어지기 전에 차분히 말로 표현하며, 친구에게 베풀 법한 인내로 자신을 대하면 에너지가 가라앉고 다시 흐르기 시작합니다.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>이 유형의 에너지가 막히거나 지나치게 활성화되면 주는 일이 더 이상 자유롭지 않게 됩니다. 조력가는 사랑받기 위해 베풀기 시작하고, 자신을 뺀 모든 사람의 필요를 미리 헤아리며, 자신이 해 준 일을 속으로 조용히 셈합니다. 그 보살핌이 돌아오지 않거나 알아주는 사람이 없으면 서운함과 원망이 자라나, 때로는 불평이나 은근한 압박으로 표현되고 때로는 꾹 삼켜지다가 결국 탈진으로 이어집니다. 거절하거나 도움을 청하거나 칭찬을 받아들이는 것을 어려워하고, 자기 가치감은 다른 사람의 기분에 따라 오르내립니다. 가슴이 답답하고 호흡이 얕아질 수 있으며, 자신의 휴식은 늘 마지막으로 밀리기 때문에 피로가 쌓여 갑니다. 균형은 관심의 일부를 자기 안으로 돌리는 데서 시작됩니다. 매일 자신의 필요를 알아차리고, 곧바로 갚으려 하지 않고 도움을 받아들이며, 친절하지만 분명한 경계를 세우는 것입니다. 자신까지 아우르는 보살핌이 더 진실하고 더 오래갑니다.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>이 유형의 에너지가 막히거나 지나치게 활성화되면 성취가는 자신을 성과와 이미지와 동일시합니다. 하루하루가 할 일과 목표, 비교로 가득 차고, 내면의 질문은 어떻게 느끼는가에서 어떻게 보이는가로 바뀝니다. 피로의 신호를 모두 무시한 채 일하고, 식사와 잠을 거르며, 인정받을 수 있을 것 같은 일이라면 무엇에든 자신을 맞추다가 결국 진짜 감정과 바람과의 연결을 잃기도 합니다. 멈추는 것이 위협처럼 느껴져 휴식은 시간 낭비로 여겨지고, 성공은 기대만큼 만족을 주지 못합니다. 경쟁심이 사람들을 멀어지게 할 수도 있습니다. 막힌 태양신경총은 반대로 자신감 부족, 미루기, 남의 눈에 띄는 것에 대한 두려움으로 나타나기도 합니다. 일부러 속도를 늦추고, 매주 목표가 없는 시간을 조금 남겨 두며, 남에게 인상을 남길 일이 아니라 자신이 정말 원하는 것이 무엇인지 꾸준히 묻는 것이 도움이 됩니다. 무엇을 이루었는지가 아니라 있는 그대로의 모습으로 존중받을 때 내면의 불꽃이 되살아납니다.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>이 유형의 에너지가 막히거나 지나치게 활성화되면 개인주의자는 안으로 움츠러들어 자신의 기분에 빠져듭니다. 아무도 자신을 이해하지 못하고 자신은 모두와 다르다고 느끼며, 부족해 보이는 것을 그리워하고 자신의 삶을 다른 사람들의 삶과 비교하기도 합니다. 감정은 표현되지 않고 되풀이해 곱씹어지며, 일상의 일들은 내면의 드라마 옆에서 밋밋해 보입니다. 목이 메어 말이 나오지 않거나, 갑작스럽고 극적으로 터져 나오기도 합니다. 물러서는 것은 상처로부터 자신을 지켜 주지만 외로움과 우울을 깊게 하기도 하며, 무엇도 충분히 진정하게 느껴지지 않아 창작이 멈출 수도 있습니다. 균형은 단순하고 솔직한 표현을 통해 돌아옵니다. 느끼는 것을 있는 그대로 말하기, 글쓰기, 노래하거나 흥얼거리기, 그리고 평가하지 않고 매일 작은 무언가를 만들어 보기입니다. 부드러운 일상 습관과 자연 속에서 보내는 시간은 마음이 평범한 삶 속에서 다시 편안함을 느끼도록 도와줍니다.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>이 유형의 에너지가 막히거나 지나치게 활성화되면 탐구자는 머릿속으로 물러납니다. 정보를 모으고 분석하고 준비하지만, 시작할 만큼 충분히 알 수는 결코 없다는 듯 행동을 망설입니다. 시간과 에너지, 감정을 아껴서 나누어 쓰고, 사람들과의 만남은 한정된 비축분을 요구하는 일처럼 느껴질 수 있습니다. 거리를 두거나 비밀스러워지고, 몸과의 연결을 잃어 제때 먹고 움직이고 자는 것을 잊기도 합니다. 생각은 밤늦도록 맴돌고, 머리는 무거운데 나머지 몸은 멀게 느껴집니다. 미간 센터에 과부하가 걸리면 통찰은 지나친 생각으로 바뀌고, 막히면 내면의 방향 감각이 흐려집니다. 도움이 되는 방법은 실제적이고 몸을 쓰는 것들입니다. 규칙적인 운동, 정해진 시간의 간단한 식사, 화면 없이 보내는 조용한 시간, 그리고 아이디어가 완성되었다고 느끼기 전에 믿을 만한 사람과 나누는 것입니다.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>이 유형의 에너지가 막히거나 지나치게 활성화되면 충성가의 경계심은 불안으로 바뀝니다. 무엇이 잘못될 수 있을지 상상하고, 확인하고 또 확인하며, 규칙이나 권위, 다른 사람들에게서 확실함을 찾지만 결국 그것들마저 의심하게 됩니다. 신뢰와 의심이 빠르게 엇갈려, 어느 날은 지지에 매달리다가 다음 날에는 그것에 반발하기도 합니다. 결정은 미뤄지고, 마음은 끝내 오지 않는 확신을 계속 구합니다. 몸은 경계 태세로 지냅니다. 배는 긴장되어 있고 잠은 얕으며, 마치 땅이 흔들리는 듯 다리가 불안할 수도 있습니다. 이런 끊임없는 걱정은 본인에게도, 가까운 사람들에게도 지치는 일입니다. 균형은 몸과 지금 이 순간에서 시작됩니다. 배까지 천천히 숨을 들이쉬기, 바닥에 닿은 발을 느끼기, 예측 가능한 하루 리듬을 지키기입니다. 스스로의 판단으로 작은 결정을 내리고, 일이 얼마나 자주 잘 풀렸는지 알아차리면 신뢰가 한 걸음씩 다시 쌓입니다.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>이 유형의 에너지가 막히거나 지나치게 활성화되면 열정가는 한 경험에서 다음 경험으로 내달립니다. 계획은 늘어나고 주의는 흩어지며, 더 흥미로운 것이 나타나자마자 하던 일은 내려놓습니다. 지루함과 슬픔은 끊임없는 자극으로 피합니다. 더 많은 활동, 더 많은 즐길 거리, 더 많은 미래 계획으로 말입니다. 밝은 겉모습 아래에서는 들뜬 불안이 자라고, 약속과 책임은 덫처럼 느껴질 수 있습니다. 몸은 과하게 자극받으면서 동시에 지쳐 있을 수 있고, 수면은 불규칙하며 피로의 초기 신호는 무시됩니다. 반대로 천골 센터가 막히면 기쁨과 창의성이 시들고 삶이 무미건조하게 느껴집니다. 균형은 한 가지를 온전히 느낄 만큼 오래 머무르는 데서 옵니다. 시작한 일을 끝마치고, 조용한 저녁을 허락하며, 감정에서 도망치지 않고 알아차리고, 소박한 즐거움을 천천히 음미하는 것입니다. 찾고 있는 만족을 가져다주는 것은 양이 아니라 깊이입니다.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>이 유형의 에너지가 막히거나 지나치게 활성화되면 도전자의 힘은 통제로 바뀝니다. 더 세게 밀어붙이고, 금세 맞서며, 다른 사람이 정한 것이든 자기 몸이 알려 주는 것이든 한계를 받아들이기 어려워합니다. 분노가 쉽게 치솟고 연약함은 강인함 뒤에 숨기 때문에, 주변 사람들은 보호받는다기보다 압도당한다고 느낄 수 있습니다. 너무 많은 일을 떠맡고, 피로를 무시하며, 휴식을 나약함으로 여기면서 늘 싸울 태세로 살아가기도 합니다. 일이나 음식, 그 밖의 습관에서 지나침이 나타날 수 있는데, 마치 강렬함만이 살아 있음을 느끼는 유일한 길인 것처럼 말입니다. 반대로 의지가 막히면 무력감을 느끼고, 쓰이지 못한 에너지는 짜증으로 바뀝니다. 균형은 힘을 의식적으로 쓸 때 돌아옵니다. 반응하기 전에 잠시 멈추고, 강렬함을 신체 활동으로 돌리며, 믿을 만한 사람들이 자신의 여린 감정을 보고 도울 수 있도록 허락하는 것입니다. 지배하기보다 보호할 때, 그 힘 뒤에 있는 너그러운 마음이 되살아납니다.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>이 유형의 에너지가 막히면 평화주의자는 자기 자신에게서 잠들어 버립니다. 동의하는 것으로 갈등을 피하고, 자신의 우선순위를 미루며, 정말 중요한 일 대신 틀에 박힌 일과나 사소한 기분 전환으로 하루를 채웁니다. 자신의 바람과 의견, 심지어 분노와의 연결까지 잃을 수 있으며, 그 분노는 조용한 고집으로 드러납니다. 무기력이 찾아와 몸은 무겁고, 시작하기가 힘들며, 방향 감각 없이 시간이 흘러갑니다. 겉으로의 평온함은 속의 무감각을 가리고, 관계는 원만하지만 거리감이 있습니다. 에너지가 지나치게 활성화되면 몸과 일상에서 멀리 떨어져 꿈과 추상적인 생각 속으로 떠다니기도 합니다. 균형은 작고 구체적인 걸음에서 시작됩니다. 매일 개인적인 바람 하나를 말로 표현하고 실천하기, 규칙적으로 몸을 움직이기, 하루에 간단한 틀을 유지하기, 그리고 맞지 않는 일에는 아니라고 말하기입니다. 진정한 평화에는 자기 자신도 포함됩니다.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>균형을 이룰 때 개혁가는 지혜롭고 공정하며 분별력이 있습니다. 높은 기준은 그대로이지만 인내와 유머로 그것을 지니며, 실수는 실패가 아니라 배움의 일부로 여깁니다. 차분한 목적의식에서 행동하고, 자신이 옳다는 것을 증명할 필요 없이 옳은 일을 하며, 사람과 상황이 불완전하면서도 여전히 좋을 수 있다는 것을 받아들입니다. 그 존재는 안정되고 든든하여 다른 사람들은 그에게 기댈 수 있다고 느낍니다. 한때 비판으로 향하던 에너지는 실질적인 봉사가 됩니다. 개선할 수 있는 것은 개선하고, 나머지는 내려놓으며, 바로잡기보다 본보기로 다른 사람들에게 영감을 줍니다. 휴식과 즐거움은 하루 속에서 자연스러운 자리를 찾습니다.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>균형을 이룰 때 조력가는 조건 없이 사랑합니다. 무언가를 돌려받아야 해서가 아니라 주고 싶어서 주며, 보살핌과 도움, 감사도 똑같이 열린 마음으로 받을 수 있습니다. 자신의 필요를 알고 돌보기 때문에, 그 따뜻함은 소모적이지 않고 한결같습니다. 그 공감은 정확해서 상대에게 정말 필요한 것을 건네며, 때로는 한 걸음 물러나 상대가 스스로 길을 찾으리라 믿어 주는 것이기도 합니다. 주변의 관계는 더 자유롭고 더 솔직해집니다. 가슴 센터는 양쪽으로 열려 있어, 연민이 다른 사람에게 닿는 것만큼 자연스럽게 자신에게도 닿으며, 이는 그 친절에 조용하고 오래가는 힘을 줍니다.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>균형을 이룰 때 성취가는 진정성 있고 자신감이 있으며 진심으로 다른 사람에게 영감을 줍니다. 여전히 목표와 성취를 즐기지만, 자신의 가치관에 따라 선택하며 더 이상 자기 가치를 증명하기 위해 그것이 필요하지 않습니다. 죄책감 없이 쉬고, 불확실함을 인정하며, 다른 사람의 성공을 자신의 성공처럼 진심으로 축하할 수 있습니다. 그 에너지와 자신감, 실무 능력은 의미 있는 일에 쓰이고, 그 효율성은 이미지가 아니라 사람을 위해 쓰입니다. 다른 사람들은 그 모범에 힘입어 성장합니다. 태양신경총은 따뜻하고 안정되어 있습니다. 자존감은 있는 그대로의 자신에 뿌리를 두고, 추진력은 존경받고 싶은 욕구가 아니라 고요한 내면의 불꽃에서 나옵니다.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>균형을 이룰 때 개인주의자는 창의적이고 감정에 솔직하며 깊이 인간적입니다. 자신의 감정을 잘 알고, 그 감정에 휩쓸리지 않으면서 분명하고 다정하게 표현할 수 있습니다. 부족한 것을 찾아 헤매는 대신, 아픈 부분까지 포함해 평범한 삶과 자신의 경험 속에서 의미와 아름다움을 발견합니다. 그 섬세함은 선물이 됩니다. 다른 사람의 감정을 이해하고, 그들이 이해받고 있다고 느끼도록 돕습니다. 자신의 진실을 꾸밈없이 말하고, 정성껏 귀 기울이며, 내면의 삶을 예술이나 대화로 바꿉니다. 목 센터는 자유롭게 흐르고, 정체성은 남다름이 아니라 진정성에 뿌리를 둡니다.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>균형을 이룰 때 탐구자는 통찰력 있고 생각이 명료하며 멀리 내다봅니다. 호기심과 깊은 집중력은 진정한 이해로 이어지고, 자신이 아는 것을 다른 사람들이 활용할 수 있는 방식으로 기꺼이 나눕니다. 세상과 관계를 맺을 만큼 충분히 유능하다고 느끼며, 자신의 에너지가 다시 채워지리라 믿습니다. 몸과 사람들과의 연결을 유지하고, 삶을 바라보기만 하는 대신 삶에 참여하며, 자신의 통찰에 따라 행동합니다. 그 차분하고 객관적인 시선은 다른 사람들이 상황을 더 분명하게 보도록 돕습니다. 미간 센터는 열려 있고 고요합니다. 지식은 지혜가 되고, 내면의 앎이 단순하고 흔들림 없는 확신으로 결정을 이끕니다.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>균형을 이룰 때 충성가는 용기 있고 믿음직하며 따뜻합니다. 자기 안에서 안전한 자리를 찾았기에, 좋은 조언에 열려 있으면서도 자신의 판단을 믿을 수 있습니다. 문제를 내다보는 재능은 실질적인 지혜가 됩니다. 합리적으로 준비한 뒤에는 걱정을 내려놓습니다. 자신이 믿는 사람들과 대의에 헌신하고, 주변에 협력과 안전, 소속감을 만들어 냅니다. 의심은 더 이상 발목을 잡지 않으며, 모든 것이 확실하지 않을 때에도 행동할 수 있습니다. 뿌리 센터는 단단하고 안정되어 있으며, 몸은 편안하면서도 깨어 있고, 그 충성은 홀로 남겨질까 하는 두려움이 아니라 자유로운 마음에서 우러나옵니다.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>균형을 이룰 때 열정가는 기쁨에 차 있고 감사할 줄 알며 깊이 현존합니다. 호기심과 창의성은 그대로이지만 초점이 있어, 하나의 경험, 한 사람, 하나의 일에 머물며 그 안에서 풍요로움을 발견할 수 있습니다. 삶에는 힘든 감정도 있다는 것을 받아들이고 도망치지 않고 그 감정을 지나갈 수 있기에, 그 행복은 진짜이며 오래갑니다. 수많은 아이디어는 구체적인 성과로 이어지고, 그 낙관은 주변 사람들을 북돋웁니다. 소박한 즐거움을 온전히 누리며, 언제 충분한지 압니다. 천골 센터는 자유롭게 흐릅니다. 즉흥성과 장난기는 꾸준함과 균형을 이루고, 만족은 내면에서 우러나옵니다.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>균형을 이룰 때 도전자는 너그럽고 든든한 보호자이며 마음이 넓습니다. 그 큰 힘은 절제 있게, 다른 사람들의 유익을 위해 쓰입니다. 스스로를 지킬 수 없는 이들을 위해 나서고, 사람들이 성장할 수 있는 자리를 마련합니다. 자신의 부드러운 면을 보여 주고, 실수를 인정하며, 적절할 때는 다른 사람에게 이끌 기회를 넘겨줄 만큼 자신감이 있습니다. 그 솔직함은 거칠지 않으면서도 정직하고, 그 존재는 안전하다는 느낌을 줍니다. 자기 몸의 한계를 존중하고 필요할 때는 쉽니다. 의지와 마음이 함께 움직입니다. 자율성과 주도적인 에너지는 더 큰 목적을 위해 쓰이고, 그 리더십은 강하면서도 따뜻합니다.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>균형을 이룰 때 평화주의자는 평온하고 현존하며 자신의 삶에 온전히 깨어 있습니다. 그 평화는 더 이상 갈등을 피하는 것으로 얻는 것이 아닙니다. 차분하게 자신의 입장을 지키면서도 진정으로 열린 마음으로 다른 사람의 말에 귀 기울일 수 있습니다. 자신이 무엇을 원하는지 알고 꾸준한 에너지로 그것을 실천하면서도 인내심 있고 수용적인 태도를 잃지 않습니다. 사람들은 그와 함께 있으면 편안함을 느끼고, 그는 서로 다른 관점을 하나로 모으는 타고난 재능이 있습니다. 몸과, 다른 사람들과, 그리고 자신보다 큰 무언가와 연결되어 있습니다. 정수리 센터는 열려 있고 그 고요함은 살아 있습니다. 합일과 영적 평화는 조용한 순간에만이 아니라 일상의 삶 속에서 느껴집니다.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>상대 단위</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>생성 일시(길이)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성 일시</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>최근 스캔</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>보내기...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>사용자에게 보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>날짜로 필터</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>유형으로 필터</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>잘라내어 다른 카드에 붙여넣기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>측정 붙여넣기</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>검색할 내용 입력...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>텍스트 입력...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>측정을 받을 %1 사용자의 로그인 ID를 입력하세요.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>측정을 보내는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> 이미 보낸 측정입니다.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> 로그인 ID가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>측정을 보냈습니다.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>측정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>다음 측정은 아직 다운로드되지 않아 제외했습니다: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>생성 일시(길이)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성 일시</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>측정 파일을 불러오는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>다운로드한 파일이 손상되었습니다.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>에너지 스캔</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>보낸 사용자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>생성 일시(길이)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성 일시</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>받은 스캔</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>전후 비교</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>명상 스캔</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 오류입니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>반환 값이 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>내보내기 옵션</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>섹터</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>매개변수와 섹터를 하나 이상 선택하세요</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>이미지를 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>이미지 크기 조정...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>이미지를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 이미지 (*.jpg *jpeg)
PNG 이미지 (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>뉴스</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>모두 읽음으로 표시</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>오른쪽 눈</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>오른쪽 귀, 코, 상악동</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>턱, 치아 오른쪽</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>갑상선, 인두, 후두, 기관</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>턱, 치아 왼쪽</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>왼쪽 귀, 코, 상악동</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>왼쪽 눈</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>대뇌 영역(피질)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>척추 – 경추부</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>척추 – 흉추부</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>척추 – 요추부</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>천골, 전립선</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>천골</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>미골, 소골반, 전립선</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>미골, 소골반</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>맹장</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>충수</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>상행결장</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>횡행결장</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>흉부 영역, 호흡계</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>면역계</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>담낭</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>간</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>오른쪽 신장</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>심혈관계</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>대뇌 영역(혈관)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>뇌하수체</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>갑상선</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>췌장</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>부신</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>비뇨생식계</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>비장</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>신경계</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>시상하부</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>송과선</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>십이지장</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>회장</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>호흡계</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>유선, 호흡계</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>심장</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>관상혈관</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>하행결장</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>S상결장</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>직장, 전립선</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>직장</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>왼쪽 신장</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>복부 영역</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>심장 왼쪽</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>공장</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>심장 오른쪽</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>이미지 편집</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>손가락 이미지 제거</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>섹터</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>면적 (C)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>에너지 (C)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>내부 면적</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>내부 노이즈 (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>안쪽 윤곽 길이</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>바깥쪽 윤곽 길이</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>바깥쪽 윤곽 면적</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>안쪽 윤곽 반경</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>바깥쪽 윤곽 반경</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>노이즈 수준</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>시작 각도</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>끝 각도</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>면적 (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>내부 면적</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>내부 노이즈 (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>안쪽 윤곽 길이</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>바깥쪽 윤곽 길이</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>바깥쪽 윤곽 면적</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>안쪽 윤곽 반경</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>바깥쪽 윤곽 반경</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>에너지 (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>시작 윤곽 인덱스</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>끝 윤곽 인덱스</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>오른쪽 엄지</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>오른쪽 검지</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>오른쪽 중지</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>오른쪽 약지</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>오른쪽 새끼손가락</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>왼쪽 엄지</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>왼쪽 검지</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>왼쪽 중지</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>왼쪽 약지</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>왼쪽 새끼손가락</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>오른손 엄지손가락</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>오른손 검지손가락</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>오른손 가운뎃손가락</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>오른손 약손가락</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>오른손 새끼손가락</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>왼손 엄지손가락</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>왼손 검지손가락</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>왼손 가운뎃손가락</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>왼손 약손가락</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>왼손 새끼손가락</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>파일 %1을(를) 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>보고서 옵션</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>Lumetra 정보</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>에너지 필드</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>에너지 균형</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 센터</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <source>description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>치아</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>음양 경락</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>장기와 계통의 기능 상태</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>픽셀 수</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>각도(도)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>안쪽 윤곽</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>바깥쪽 윤곽</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>발광 폭</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 오류입니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>반환 값이 잘못되었습니다</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>레이블 없음</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>빈 레이블</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>레이블 편집...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>레이블 [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>레이블 추가</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>레이블 추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>레이블을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>레이블을 입력하세요</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>레이블 간격</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 분</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>접미사</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>한국어</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>범례</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>신체 활동</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>영양</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>심리</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>하루 일과</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>호르몬 활동</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>약간 낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>정상</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>이상적</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>이 영역은 허리, 골반 부위, 하단전(무게중심)의 상태와 직접 관련이 있습니다. 많은 사람이 낮 동안 너무 오래 앉아 있고 움직임이 부족하기 때문에 척추가 가장 큰 부담을 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>식습관에는 음식의 질, 섭취량, 식사 시간이라는 세 가지 주요 측면이 있습니다. 이 모두를 고려하면 삶의 질이 좋아질 수 있습니다. 여기서는 소화와 섭취한 음식 및 음료의 여과에 관여하는 장기를 살펴봅니다.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>실내에서 많은 시간을 보내기 때문에 우리는 &quot;죽은&quot; 공기를 마시고, 과도한 전자기장과 때로는 방사능 및 기타 유해 물질에 노출됩니다. 여기서는 호흡계와 시스템 전체의 &quot;노이즈&quot;를 살펴봅니다.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>끊임없는 스트레스, 빨라진 삶의 속도, 과도한 정보 소비는 에너지, 스트레스, 균형 수준과 신경계의 기능에 영향을 줍니다. 여기서는 심리적 균형도 함께 고려합니다.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>오늘날 수면은 청색광과 전기 조명, 컴퓨터와 스마트폰의 과도한 사용으로 크게 방해받고 있습니다. 불균형한 수면 습관의 영향을 가장 많이 받는 곳은 뇌와 눈입니다.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>호르몬은 몸의 여러 과정을 조절하고 에너지 수준을 조정합니다. 과도한 성생활, 내분비 장애 및 여러 다른 요인이 호르몬 에너지를 고갈시킬 수 있습니다.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>생활 영역</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;신체 활력 &amp;amp; 움직임을 높이는 전인적 생활 방식&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;움직임을 매일의 기도로 삼으세요.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;매일의 움직임:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;매일 걷기:&lt;/b&gt; 일정한 속도로 30~45분, 가능하면 야외에서 햇빛을 받으며 걸으세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;오래 앉아 있지 않기:&lt;/b&gt; 45~60분마다 일어나 어깨를 돌리고 등을 펴세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;모든 기회 활용하기:&lt;/b&gt; 계단을 이용하고, 가까운 거리는 걷거나 자전거로 다니며, 장 본 물건은 직접 드세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;즐겁게 움직이기:&lt;/b&gt; 춤, 수영, 아이들과 노는 것도 모두 운동입니다.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;치료 운동:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;아침 가동성 운동:&lt;/b&gt; 허리와 고관절, 척추를 10분간 부드럽게 스트레칭하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;코어 근력:&lt;/b&gt; 플랭크나 브리지를 짧게, 규칙적으로 하면 골반과 허리를 받쳐 줍니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;느린 수련:&lt;/b&gt; 요가, 태극권, 기공은 근력과 균형, 하단전에 대한 감각을 길러 줍니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;균형 연습:&lt;/b&gt; 양치질하는 동안 한 발로 서 보세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;추가 팁:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;먼저 준비 운동:&lt;/b&gt; 힘을 쓰기 전에 관절을 풀고, 끝난 뒤에는 정리 운동을 하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;충분한 휴식:&lt;/b&gt; 근육은 운동과 운동 사이에 강해지므로, 가벼운 날을 계획하고 잠을 충분히 주무세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;바르게 앉기:&lt;/b&gt; 발바닥은 바닥에 평평하게, 엉덩이는 무릎보다 약간 높게, 화면은 눈높이에 두세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;몸의 소리에 귀 기울이기:&lt;/b&gt; 불편함은 억지로 버티라는 신호가 아니라 속도를 늦추라는 신호입니다.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;소화의 불을 지피고 &amp;amp; 영양의 조화를 이루는 전인적 생활 방식&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;무엇을, 언제, 어떻게 먹느냐에 따라 음식은 순수한 에너지가 됩니다.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;식사 시간(해와 함께 드세요!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;따뜻한 시작:&lt;/b&gt; 일어난 지 두 시간 안에 가볍고 따뜻한 아침을 드세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;점심을 주식으로:&lt;/b&gt; 해가 가장 높이 떴을 때 소화력도 가장 강합니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;가벼운 저녁:&lt;/b&gt; 일찍, 간단하게 먹고 잠들기 약 세 시간 전에 식사를 마치세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;규칙적인 시간:&lt;/b&gt; 매일 비슷한 시간에 식사하고 수시로 간식을 먹지 마세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;황금 규칙:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;신선하고 온전한 음식:&lt;/b&gt; 채소와 통곡물, 콩류를 듬뿍 넣은 제철 집밥을 선택하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;적당한 양:&lt;/b&gt; 배가 80% 정도 찼다고 느낄 때 멈추세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;차분하게 먹기:&lt;/b&gt; 앉아서 천천히 씹고, 식탁에서 화면을 멀리하며, 한 끼 한 끼에 집중하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;물은 식사 사이에:&lt;/b&gt; 식사와 함께 많이 마시기보다 주로 식사와 식사 사이에 물을 마시세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;소화를 돕는 습관:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;따뜻한 물:&lt;/b&gt; 아침에 마시는 따뜻한 물 한 잔이 소화를 부드럽게 깨웁니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;주방 향신료:&lt;/b&gt; 생강, 커민, 회향, 고수 씨가 소화의 불을 북돋웁니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;짧은 산책:&lt;/b&gt; 식후 10분 정도 가볍게 걸으면 소화를 돕고 몸이 가벼워집니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;가벼운 저녁 시간:&lt;/b&gt; 하루 늦은 시간에는 무겁고 기름에 튀기거나 너무 단 음식을 줄이세요.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;생활 환경과 조화를 이루는 전인적 생활 방식&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;주변 환경이 회복을 만듭니다.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;그라운딩 &amp;amp; 어싱:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;맨발 시간:&lt;/b&gt; 가능할 때마다 잔디나 모래, 흙 위를 몇 분간 걸으세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;야외 휴식:&lt;/b&gt; 잠깐이라도 하루에 여러 번 밖으로 나가세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;초록 시간:&lt;/b&gt; 일주일에 최소 두 시간은 공원이나 숲, 물가에서 보내세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;마음챙김 걸음:&lt;/b&gt; 산책할 때 발밑의 땅과 피부에 닿는 공기를 느껴 보세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;자연 요소:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;신선한 공기:&lt;/b&gt; 매일 아침저녁으로 몇 분간 창문을 활짝 여세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;식물:&lt;/b&gt; 초록 식물은 실내 공기를 상쾌하게 하고 방의 분위기를 부드럽게 합니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;천연 소재:&lt;/b&gt; 가능하면 나무, 면, 리넨, 울을 선택하세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;생활 공간:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;기기 줄이기:&lt;/b&gt; 휴대전화와 전자 기기는 침실 밖에 두고, 밤에는 무선 네트워크를 끄세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;햇빛:&lt;/b&gt; 낮에는 커튼을 열고, 가능하면 창가에서 일하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;깔끔한 공간:&lt;/b&gt; 정돈되고 어수선하지 않은 방은 마음을 차분하게 합니다.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;물 요법:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;깨끗한 물:&lt;/b&gt; 걸러 낸 물을 실온이나 따뜻한 상태로 하루 동안 조금씩 나누어 마시세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;냉온 샤워:&lt;/b&gt; 샤워를 마칠 때 30초 정도 찬물을 끼얹으세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;자연의 물:&lt;/b&gt; 기회가 있을 때 호수나 강, 바다에서 수영하거나 물가를 걸으세요.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;정신적 명료함 &amp;amp; 정서적 균형을 강화하는 전인적 생활 방식&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;마음의 평화는 다른 모든 건강 기둥의 토대입니다.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;호흡 &amp;amp; 마음 수련:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;느린 호흡:&lt;/b&gt; 하루 두 번, 내쉬는 숨을 길게 하며 5분간 차분히 복식 호흡을 하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;명상:&lt;/b&gt; 매일 아침 10분의 고요한 시간이 신경계를 안정시킵니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;쉼표 찍기:&lt;/b&gt; 식사, 통화, 회의 전에 의식적으로 세 번 호흡하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;바디 스캔:&lt;/b&gt; 잠들기 전에 머리부터 발끝까지 천천히 주의를 옮기며 긴장을 풀어 주세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;마음챙김 생활:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;정보 다이어트:&lt;/b&gt; 뉴스와 SNS를 보는 시간을 정해 두고, 하루의 처음과 마지막 한 시간은 멀리하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;한 번에 하나씩:&lt;/b&gt; 한 가지 일을 끝낸 뒤에 다음 일을 시작하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;자연:&lt;/b&gt; 공원을 잠깐 걷는 것만으로도 야외에서 보내는 시간은 주의력을 회복시키고 긴장을 덜어 줍니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;진짜 휴식:&lt;/b&gt; 90분마다 화면에서 벗어나 잠시 쉬세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;감정 디톡스:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;일기:&lt;/b&gt; 마음을 무겁게 하는 일을 몇 분간 적은 뒤, 공책을 덮고 그대로 내려놓으세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;관계:&lt;/b&gt; 믿을 수 있는 사람들과 자주 이야기하고, 필요할 때는 도움을 청하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;창의적인 해소:&lt;/b&gt; 음악, 그림, 춤은 감정이 흐르게 해 줍니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;감사:&lt;/b&gt; 아무리 작더라도 좋았던 일 세 가지를 적으며 하루를 마무리하세요.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;깊고 회복력 있는 수면을 되찾는 전인적 생활 방식&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;수면은 몸에 내장된 치유 시스템입니다. 그 리듬을 존중하세요.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;최적의 시간:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;일찍 잠자리에:&lt;/b&gt; 몸이 자연스럽게 느슨해지는 밤 10시에서 11시 사이에 잠자리에 드세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;일정한 리듬:&lt;/b&gt; 주말을 포함해 매일 같은 시간에 일어나세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;아침 햇빛:&lt;/b&gt; 일어난 뒤 곧 얼굴에 햇빛을 쬐어 생체 시계를 맞추세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;긴장을 푸는 한 시간:&lt;/b&gt; 저녁의 마지막 한 시간은 휴식으로 넘어가는 느리고 조용한 시간으로 삼으세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;잠들기 전 습관:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;화면 끄기:&lt;/b&gt; 잠들기 한 시간 전에 휴대전화와 컴퓨터를 내려놓고 조명을 어둡게 하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;서늘하고 어두운 방:&lt;/b&gt; 침실은 조용하고 어둡고 약간 서늘하며 환기가 잘되게 하고, 일이 아니라 잠을 위해서만 쓰세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;차분한 저녁:&lt;/b&gt; 따뜻한 허브차, 가벼운 독서, 부드러운 스트레칭이나 따뜻한 족욕을 즐기세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;하루 내려놓기:&lt;/b&gt; 잠들기 전에 내일 할 일을 종이에 적어 두면 머리가 쉴 수 있습니다.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;보너스:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;짧은 낮잠:&lt;/b&gt; 낮잠은 20분 이내로, 오후 3시 이전에 주무세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;이르고 가벼운 저녁:&lt;/b&gt; 잠들기 최소 세 시간 전에 식사를 마치고, 정오 이후에는 커피를 피하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;낮 동안의 활동:&lt;/b&gt; 낮에 몸을 움직이고 신선한 공기를 마시면 밤에 잠들기가 쉬워집니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;잠자리 호흡:&lt;/b&gt; 내쉬는 숨을 길게 한 느리고 고른 호흡이 몸을 휴식 상태로 전환하도록 돕습니다.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;호르몬 &amp;amp; 신체 리듬의 균형을 맞추는 전인적 생활 방식&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;호르몬의 조화는 활력을 조용히 설계하는 건축가입니다.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;생활 리듬 맞추기:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;규칙적인 하루:&lt;/b&gt; 식사, 활동, 수면 시간을 일정하게 하면 신체 리듬이 안정됩니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;스트레스 줄이기:&lt;/b&gt; 지속되는 스트레스는 호르몬 균형 전체를 흐트러뜨리므로 매일 조금씩 회복 시간을 계획하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;빛과 어둠:&lt;/b&gt; 아침 햇빛과 어두운 저녁이 자연스러운 주기를 돕습니다.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;운동 &amp;amp; 점검:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;적당한 운동:&lt;/b&gt; 에너지를 고갈시키는 고된 운동이 아니라 규칙적이고 즐거운 움직임을 하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;근력과 스트레칭:&lt;/b&gt; 근력 운동과 요가 같은 차분한 수련을 함께 하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;건강 검진:&lt;/b&gt; 특히 에너지나 주기에 변화가 느껴질 때는 정기적으로 의사에게 수치를 확인받으세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;보충제 &amp;amp; 추가 관리:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;자연식품 먼저:&lt;/b&gt; 건강한 지방, 미네랄, 비타민은 다양한 식사로 섭취하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;씨앗과 잎채소:&lt;/b&gt; 아마씨, 호박씨, 참깨와 잎채소가 매일의 식사를 풍성하게 합니다.&lt;/li&gt;&lt;li&gt;&lt;b&gt;복용 전 상담:&lt;/b&gt; 어떤 보충제든 자격을 갖춘 전문가와 먼저 상의하세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;성호르몬 &amp;amp; 생식 호르몬 지원:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;절제:&lt;/b&gt; 휴식과 회복이 필요한 몸의 요구를 존중하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;따뜻함:&lt;/b&gt; 특히 추운 계절에는 허리와 골반을 따뜻하게 유지하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;친밀함:&lt;/b&gt; 애정과 정서적 친밀감이 호르몬 에너지를 길러 줍니다.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>중간</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>이 페이지를 열 웹 브라우저를 시작할 수 없습니다. 다음 주소를 직접 여세요:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>페이지 열기</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>로그인 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>로그인 정보 저장</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>연결하지 않으시겠습니까?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>오프라인으로 작업</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>내 계정 삭제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>이 버전에서는 오프라인 스캔을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>이 컴퓨터에서는 비밀번호를 기억할 수 없습니다. 비밀번호를 안전하게 보관할 키링 서비스가 없습니다. 로그인 ID만 기억합니다.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>이 버전에서는 장치 구성을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>데이터 소스를 초기화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>로그인 ID 또는 비밀번호가 잘못되었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>비밀번호가 틀렸습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>이전 버전의 %1 소프트웨어를 사용하고 있습니다. %1을(를) 업데이트하세요.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>서버가 로그인을 거부했습니다(오류 코드 %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 오류입니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>서버의 응답이 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y축</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>수동 눈금</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File...</source>
        <translation>파일 열기...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1 파일 (*.kvx);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>측정을 중지하세요.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>업로드 중에는 닫을 수 없습니다.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>디버그 정보 저장 중</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>잠시 기다려 주세요. 시간이 조금 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>내 계정</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>디버그 정보 저장...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>손가락 하나</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>받은 항목</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>오프라인 측정 업로드</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>녹화된 동영상</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>트래커</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>디버그 정보 보기...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>장치 조정</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>뉴스</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1의 새 버전(&lt;b&gt;%2&lt;/b&gt;)을 사용할 수 있습니다. 지금 다운로드하여 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>측정을 보내는 중에는 닫을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>모두 인쇄</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X축 배율 늘리기</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X축 배율 줄이기</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>선택 항목 저장</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>선택 항목을 새 파일로 저장</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y축 배율 늘리기</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y축 배율 줄이기</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>선택 항목 인쇄</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>선택 항목을 잘라내시겠습니까?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>파일 %1을(를) 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>파일이 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>변경 내용을 저장할 수 없습니다. 변경 내용을 잃지 않도록 창을 열어 둡니다.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>영향 구간과 배경 구간의 시작과 끝에 레이블을 붙이세요. 계산하면 이 구간들 사이의 통계적 차이를 평가합니다. 레이블은 마우스 오른쪽 버튼으로 추가합니다.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X축 배율 늘리기</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X축 배율 줄이기</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y축 배율 늘리기</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y축 배율 줄이기</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>점 개수</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>편차 S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>스튜던트 t-검정</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>만-휘트니 U-검정</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>환경 활동 수준</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>상대 단위</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>저활동 / 지질병원성 스트레스</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>사용하지 않음</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>크게 둔화시키고 에너지를 빼앗음</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>낮은 활동</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>명상</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>대사를 늦추고 진정시킴</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>정상 활동</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>수면, 에너지 회복, 여가</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>정상적인 기능 활동 유지</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>높은 활동</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>업무, 스포츠 활동</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>대사 활성화</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>과활동</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>과활성화, 빠른 소진</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>비정상</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>스트레스 수준의 불규칙한 변화</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>환경 유형</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>용도</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>사람에 대한 영향</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>환경 활동 수준, 상대 단위</translation>
    </message>
</context>
<context>
    <name>MonWindow</name>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>모두 인쇄</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X축 배율 늘리기</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X축 배율 줄이기</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>선택 항목 저장</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>선택 항목을 새 파일로 저장</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y축 배율 늘리기</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y축 배율 줄이기</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>선택 항목 인쇄</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>동영상 재생</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>선택 항목을 잘라내시겠습니까?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>파일 %1을(를) 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>파일이 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>변경 내용을 저장할 수 없습니다. 변경 내용을 잃지 않도록 창을 열어 둡니다.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12월</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>상대 단위</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>면적 편차</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>엔트로피</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>중간 면적</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>개인의 자기실현 수준.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>자신감이 있고 누구에게도 무언가를 증명할 필요를 느끼지 않습니다. 목표 달성에 집중하고 있습니다.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>사회나 가까운 사람들에게 자신을 드러내거나 증명할 필요를 느낍니다.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>다른 사람들이 자신을 어떻게 볼지 매우 불안해하거나, 삶의 변화 때문에 공황 상태에 있습니다.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>우울하거나 너무 지쳐서 누가 자신을 어떻게 생각하든 신경 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>사회 영역에서 전문가나 리더로서 자신을 드러내려는 욕구.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>자신이나 가까운 사람들에게 무언가를 증명하려는 욕구.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>사회적 자기 인식의 안정성, 사회 환경의 편안함.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>긴장이 풀려 있고 삶을 신뢰하며 주변의 편안함 수준에 만족합니다.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>똑같이 중요한 과제가 여러 개 있고 성공을 확신하지 못합니다.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>안정감의 상실이나 삶의 큰 변화로 스트레스를 받고 있습니다.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>지치고 소진되어 자신의 편안함이나 관계를 개선할 힘이 없습니다.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>일이나 창작을 위해 활기차고 우호적인 외부 분위기를 원하는 욕구.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>자신과 사랑하는 사람들의 편안함, 혼자만의 시간 또는 신체 접촉을 원하는 욕구.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>상황 통제.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>마음이 평온하여 통제가 필요 없거나, 구체적인 상황을 통제하고 있습니다.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>한꺼번에 너무 많은 변화가 일어나고 있으며 사건의 무작위성이 높습니다.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>비합리적인 두려움이나 통제할 수 없는 불리한 사건 때문에 공황 상태에 있습니다.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>지쳐 있으며 심리·정서적으로 소진되었을 수 있습니다. 상황을 통제할 수 없습니다.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>사회에서 관리하고 통제하려는 욕구.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>가정에서 관리하고 통제하려는 욕구.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>정서적 불안정성.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>정서적 교류에 만족하며, 주의가 구체적인 대상에 머물러 있습니다.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>변화가 많은 성격이거나, 정서적으로 신경 써야 할 대상이 동시에 여러 개 있습니다.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>심한 스트레스, 공황, 불안정한 심리·정서 상태.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>지치고 우울하며 감정을 드러내지 않고 도움도 구하지 않습니다.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>사람들 전반에 대한 돌봄과 사랑과 관련된 일이나 이념.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>모든 감정을 쏟는 특정한 가까운 사람들이 있고, 그들로부터 따뜻한 감정이 돌아오기를 기대합니다.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>소통 준비도.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>조화로운 상태입니다. 소통할 필요는 없지만 거부하지도 않습니다.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>소통하고 싶은 욕구와 그에 대한 준비 부족 사이의 갈등, 또는 소통 부족.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>소통하고 싶은 욕구와 그에 대한 준비 부족 사이의 강한 갈등으로 공황이 생깁니다.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>매우 지쳐 있으며 심리·정서적으로 소진되었을 수 있고, 소통할 준비가 되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>사회와 소통하려는 욕구.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>가까운 사람들하고만, 또는 한 가지 주제로만 소통하려는 욕구.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>의식과 잠재의식의 균형.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>차분하고 불안이 없으며, 삶을 바꿀 결정을 앞두고 있지 않습니다.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>정체가 분명하지 않은 위험이나 여러 불안 요소 때문에 불안해합니다.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>공황 발작이 일어나기 쉽고 불안 상태가 불안정합니다.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>한 대상에 대한 비합리적인 두려움, 또는 필요한 정보 없이 결정을 강요받는 상태.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>사회나 직장의 불확실한 상황에서 전개를 예측하는 것.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>개인적 목표의 불확실한 상황에서 전개를 예측하는 것, 또는 가까운 사람을 직관적으로 느끼는 것.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>지적 집중 수준.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>지적 집중이 필요한 과제에 몰두하고 있습니다.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>변화가 많은 성격이거나, 비슷한 지적 과제가 동시에 여러 개 있습니다.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>스트레스, 질병 또는 약물 등으로 집중력이 떨어지고 산만합니다.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>매우 지쳐서 지적 활동을 할 수 없습니다.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>업무나 사회적으로 중요한 목적을 위해 과제에 지적으로 집중해야 하는 필요.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>개인적인 목적을 위해 과제에 지적으로 집중해야 하는 필요, 또는 사명감으로 고양된 상태.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>안정된 정신역동: 조화롭고 안정된 상태이며 한 가지 목표에 집중하고 있습니다.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>유동적인 정신역동: 많은 과제나 정서적으로 중요한 대상에 동시에 매달려 있습니다.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>불안정한 정신역동: 변동성이 크고 신경계가 약하며 동기가 이리저리 옮겨 다닙니다.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>과잉 활동과 강한 정서적 흥분. 강도 높은 신체 활동이 필요합니다.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>쉽게 일어나 행동으로 옮길 수 있는 상태입니다.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>억제가 강한 상태입니다: 명상 상태, 깊은 집중 또는 심한 피로. 가벼운 활동이 필요합니다.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>앉아서 집중하는 일에 잘 맞는 상태입니다.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>흥분과 억제 과정이 균형을 이루고 있습니다.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>정신역동 수준</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>신경역학적 특성</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>흥분 과정 우세</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>억제 과정 우세</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>결과를 준비하는 중</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>잠시 기다려 주세요. 시간이 조금 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>손가락을 다시 계산하는 중</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>보정 데이터가 없거나 오래되었습니다. 보정을 진행하세요.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>&lt;b&gt;오른손 엄지손가락(1R)&lt;/b&gt;을 전극에 대세요.&lt;br /&gt;&lt;br /&gt;그런 다음 &lt;b&gt;스캔&lt;/b&gt; 버튼을 누르세요.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;오른손 엄지손가락&lt;/b&gt;을 장치 렌즈에 올리고 스페이스바를 누르거나 &lt;b&gt;스캔&lt;/b&gt;을 클릭하세요.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>손가락 하나</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>물체를 장치 렌즈에 올리고 스페이스바를 누르거나 &lt;b&gt;스캔&lt;/b&gt;을 클릭하세요.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>스캔할 손가락을 선택하세요</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>스캔</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>연속 스캔</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>자동 정리</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>타원 위로</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>에너지 (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>스캔이 완료되었습니다. 제출하려면 &lt;b&gt;분석&lt;/b&gt;을 클릭하세요.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>%1초 기다려 주세요...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;을(를) 장치 렌즈에 올리고 스페이스바를 누르거나 &lt;b&gt;스캔&lt;/b&gt;을 클릭하세요.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>데이터 계산 중 오류가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>손가락 이미지를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>손가락 이미지가 있는 폴더 선택</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>현재 손가락을 변경하고 다시 계산하시겠습니까?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>이미지 %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;잠시 기다려 주세요. 배경을 평가하는 중입니다.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>오프라인 모드에서는 계산과 시각화를 사용할 수 없습니다. 오프라인으로 Sattrel 스캔을 한 다음 %1 소프트웨어에 로그인하여 결과를 확인하세요.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>측정을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>레이블을 입력하세요</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>보정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>금속 실린더의 위치와 보정선 양쪽 끝의 접촉을 확인한 후 다시 시도하세요. 이 메시지가 다시 나타나면 판매점에 문의하세요.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>금속 실린더를 빼고 유리 전극 주변을 환기한 후 금속 실린더를 다시 넣으세요.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>%n초 후에 다음 주기가 시작됩니다</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>보정이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>장치가 초기화되었습니다.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>%1 장치를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>지금 장치를 컴퓨터에 연결하세요.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>팬</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>장치 선택</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>팬 (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>레이블 추가</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>아직 기록된 내용이 없습니다. 지금 중지하면 기록이 남지 않습니다. 측정을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>금속 실린더를 장치의 렌즈 창에 넣고 &lt;b&gt;시작&lt;/b&gt;을 클릭하세요. 보정 전에 유리 표면을 마른 천으로 닦아 주세요.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>이미지 미리 보기</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>새 측정</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>오프라인 모드</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. 사람 또는 환경 이름 입력:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>기존 사용자의 이름, 생년월일, 성별을 계정에 있는 정보와 똑같이 입력하세요. &quot;오프라인으로 작업&quot; 입력란에 새 사용자의 정보를 입력하면 다음 로그인 시 새 프로필이 자동으로 만들어집니다.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>입력을 시작하세요...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>성별</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. 스캔 유형 선택:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>손가락 하나 스캔</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>이전 데이터 가져오기</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>스캔이 저장되었습니다. 결과를 보려면 소프트웨어에 로그인하고 &lt;b&gt;업로드&lt;/b&gt;를 클릭하세요.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>측정을 중지하세요.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>모든 그림 저장</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>이미지 %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(매개변수)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(손가락)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(통계)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>그림을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(손가락 %1, %2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>매우 높음</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>심혈관계</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>심장</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>결장 – 하행</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>결장 – S상</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>직장</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>맹장</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>결장 – 상행</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>결장 – 횡행</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>십이지장</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>회장</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>공장</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>췌장</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>간</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>담낭</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>뇌하수체</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>갑상선</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>부신</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>척추 – 경추부</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>척추 – 흉추부</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>척추 – 요추부</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>천골</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>미골, 소골반</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>비뇨생식계</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>신장</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>귀, 코, 상악동</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>인두, 후두, 기관</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>충수</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>대뇌 영역(혈관)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>호흡계</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>관상혈관</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>흉부 영역</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>송과선</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>시상하부</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>신경계</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>면역계</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>비장</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>오른쪽 눈</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>왼쪽 눈</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>턱, 치아</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>대뇌 영역(피질)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>복부 영역</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>눈</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>전립선</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>비뇨생식계(왼쪽)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>비뇨생식계(오른쪽)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>왼쪽 신장</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>오른쪽 신장</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>호흡계(왼쪽)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>호흡계(오른쪽)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>흉부 영역(왼쪽)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>흉부 영역(오른쪽)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>머리</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>내분비계</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>근골격계</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>소화계</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>심장의 음</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>폐의 음</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>간의 음</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>비장의 음</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>신장의 음</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>심포의 음</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>소장의 양</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>대장의 양</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>담낭의 양</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>위의 양</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>삼초의 양</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>방광의 양</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>바타</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>피타</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>카파</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>C5</source>
        <translation>C5</translation>
    </message>
    <message>
        <source>C6</source>
        <translation>C6</translation>
    </message>
    <message>
        <source>C7</source>
        <translation>C7</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>T3</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>T4</source>
        <translation>T4</translation>
    </message>
    <message>
        <source>T5</source>
        <translation>T5</translation>
    </message>
    <message>
        <source>T6</source>
        <translation>T6</translation>
    </message>
    <message>
        <source>T7</source>
        <translation>T7</translation>
    </message>
    <message>
        <source>T8</source>
        <translation>T8</translation>
    </message>
    <message>
        <source>T9</source>
        <translation>T9</translation>
    </message>
    <message>
        <source>T10</source>
        <translation>T10</translation>
    </message>
    <message>
        <source>T11</source>
        <translation>T11</translation>
    </message>
    <message>
        <source>T12</source>
        <translation>T12</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>L4</source>
        <translation>L4</translation>
    </message>
    <message>
        <source>L5</source>
        <translation>L5</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>미골</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>제1 앞니(오른쪽 위, 중절치)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>제2 앞니(오른쪽 위, 측절치)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>송곳니(오른쪽 위)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>제1 소구치(오른쪽 위)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>제2 소구치(오른쪽 위)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>제1 대구치(오른쪽 위)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>제2 대구치(오른쪽 위)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>제3 대구치(사랑니)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>제1 앞니(왼쪽 위, 중절치)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>제1 앞니(왼쪽 위, 측절치)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>송곳니</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>제1 소구치(왼쪽 위)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>제2 소구치(왼쪽 위)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>제1 대구치(왼쪽 위)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>제2 대구치(왼쪽 위)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>앞니(왼쪽 아래, 중절치)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>앞니(왼쪽 아래, 측절치)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>송곳니(왼쪽 아래)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>제1 소구치(왼쪽 아래)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>제2 소구치(왼쪽 아래)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>제1 대구치(왼쪽 아래)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>제2 대구치(왼쪽 아래)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>앞니(오른쪽 아래, 중절치)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>제2 앞니(오른쪽 아래, 측절치)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>송곳니(오른쪽 아래)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>제1 소구치(오른쪽 아래)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>제2 소구치(오른쪽 아래)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>제1 대구치(오른쪽 아래)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>제2 대구치(오른쪽 아래)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>유선, 호흡계</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>심장의 음</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>오행: 화</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>심혈관계</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>대뇌 피질</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>시상하부와 뇌하수체</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>자율신경 지배 장기</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>발한, 후각</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>최대 활동 11-13시, 최소 활동 23-1시</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>심장은 혈액과 혈관을 주관하고 정신을 깃들게 합니다.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>신체적 불균형: 두근거림, 가슴 통증, 혈액 순환 장애, 불안한 수면, 과도한 발한.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>정서적 불균형: 불안, 초조, 기쁨의 결여, 감정 표현의 어려움.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>균형 상태: 기쁨, 따뜻함, 맑은 사고, 타인에 대한 개방성.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>폐의 음</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>오행: 금</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>체액과 에너지의 순환</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>폐와 피부를 통해 내인성 독소와 과도한 점액 배출</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>피부와 모발 상태 관리</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>부교감신경계 일부 조절</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>최대 활동 3-5시, 최소 활동 15-17시</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>신체적 불균형: 기침, 숨 가쁨, 잦은 감기, 건조한 피부, 약한 목소리.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>정서적 불균형: 비탄, 슬픔, 과거에 대한 집착.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>균형 상태: 열린 마음, 수용, 내려놓는 능력.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>간의 음</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>오행: 목</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>대사와 재생</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>몸의 에너지 균형 유지</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>생리적 활동에 따라 혈류 조절</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>관절의 힘줄과 인대 상태</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>눈과 뇌 피질하 부위 일부 조절</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>최대 활동 1-3시, 최소 활동 13-15시</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>신체적 불균형: 두통, 근육과 힘줄의 긴장, 눈의 피로, 소화 불량.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>정서적 불균형: 분노, 짜증, 좌절감.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>균형 상태: 인내, 계획성, 친절함, 유연성.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>비장의 음</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>오행: 토</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>소화와 장의 영양소 흡수</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>(음식에서 얻은) 에너지의 분배</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>체액의 운반</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>혈액과 근육 상태</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>동화 호르몬</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>최대 활동 9-11시, 최소 활동 21-23시</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>신체적 불균형: 식욕 부진, 복부 팽만, 피로, 근력 약화, 쉽게 멍이 듦.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>정서적 불균형: 걱정, 지나친 생각, 자기 의심.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>균형 상태: 안정감, 타인에 대한 배려, 뚜렷한 집중.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>신장의 음</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>오행: 수</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>비뇨생식 기능</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>뼈와 신경 조직 상태</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>생식 기능</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>왼쪽 경락은 주로 비뇨기계, 오른쪽 경락은 생식계와 호르몬계에 대응합니다</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>최대 활동 17-19시, 최소 활동 5-7시</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>신체적 불균형: 허리 통증, 손발 냉증, 잦은 소변, 체력 저하.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>정서적 불균형: 두려움, 불안감, 의지력 부족.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>균형 상태: 용기, 결단력, 차분한 힘.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>심포의 음</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>심혈관계에 대한 조절 작용</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>동화 과정</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>혈관 상태</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>최대 활동 19-21시, 최소 활동 7-9시</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>신체적 불균형: 가슴 답답함, 불규칙한 맥박, 순환 문제.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>정서적 불균형: 상처받기 쉬움, 타인을 믿기 어려움, 관계에서의 경계심.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>균형 상태: 따뜻한 관계, 건강한 경계, 정서적 안정감.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>소장의 양</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>십이지장과 소장에서의 소화</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>장에서의 수분 흡수</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>교감신경계의 기능</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>최대 활동 13-15시, 최소 활동 1-3시</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>신체적 불균형: 복통, 흡수 불량, 어깨와 목의 긴장.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>정서적 불균형: 혼란, 중요한 것과 그렇지 않은 것을 구분하기 어려움.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>균형 상태: 명확한 판단, 뛰어난 분별력.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>대장의 양</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>대장을 통해 음식 찌꺼기, 내독소, 과도한 점액 배출</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>비뇨생식계 활동에 관여</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>최대 활동 5-7시, 최소 활동 17-19시</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>신체적 불균형: 변비 또는 묽은 변, 피부 문제, 코막힘.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>정서적 불균형: 경직성, 집착, 놓아주기 어려움.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>균형 상태: 해방, 재생, 질서감.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>담낭의 양</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>담낭의 기능</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>뇌 피질하 부위 일부 조절</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>최대 활동 23-1시, 최소 활동 11-13시</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>신체적 불균형: 옆머리 두통, 지방 소화 불량, 엉덩이와 관절의 뻣뻣함.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>정서적 불균형: 우유부단, 원망, 소심함.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>균형 상태: 결단력, 주도성, 좋은 판단력.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>위의 양</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>위의 기능</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>결합 조직의 대사</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>최대 활동 7-9시, 최소 활동 19-21시</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>신체적 불균형: 속쓰림, 메스꺼움, 불규칙한 식욕, 식후 더부룩함.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>정서적 불균형: 걱정, 지지받지 못한다는 느낌, 안절부절못함.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>균형 상태: 만족감, 믿음직함, 보살피는 태도.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>삼초의 양</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>에너지 회복</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>이화 작용</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>호르몬계와 관련</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>최대 활동 21-23시, 최소 활동 9-11시</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>신체적 불균형: 체온 변동, 부종, 호르몬 불균형.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>균형 상태: 고른 온기, 좋은 적응력, 몸 각 부분의 조화.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>방광의 양</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>신장</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>최대 활동 15시 – 17시</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>신체적 불균형: 등과 목의 뻣뻣함, 배뇨 문제, 뒷머리 두통.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>정서적 불균형: 두려움, 조급함, 질투.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>균형 상태: 지구력, 평온, 꾸준한 에너지.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>제어:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>페이지 크기</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>페이지 번호</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>페이지 번호 표시</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>세로 위치</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>가로 위치</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>머리글과 바닥글</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>머리글</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>바닥글</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm(%3x%4인치)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1인치</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 이미지 (*.jpg *jpeg)
PNG 이미지 (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>에너지 스캔 분석</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(매개변수)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(에너지 스캔 분석)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(손가락)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>척추뼈</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>치아</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>장기와 계통</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>손가락과 섹터</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>옵션을 하나 이상 선택하세요</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>장기와 계통</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>손가락과 섹터</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>%1에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>목록이 비어 있음</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>프로그램 창을 불러올 수 없습니다(%1). 프로그램을 다시 설치하세요.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;일반&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;파일 이름&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;생성 일시&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;수정 일시&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;사용자 정보&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;이름&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;성별&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;생년월일&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;메모 추가&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하세요</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>디스크 여유 공간 부족</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1에 추가 여유 공간이 필요합니다. 오래되었거나 필요 없는 파일을 삭제하여 디스크 공간을 확보하세요.

여유 공간 %2(%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel 파일 (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>바이트</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>저장하지 않고 닫기</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>업데이트 프로그램이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>업데이트 프로그램 %1을(를) 찾을 수 없거나 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>업데이트 프로그램 %1을(를) 시작할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>선택...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>기타...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>장치 연결됨</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>장치 연결 끊김</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>호스트에 연결하는 중</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>원격 연결이 설정되었습니다</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>원격 연결이 종료되었습니다</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>연결 오류: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>바이트 읽는 중... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>바이트 쓰는 중... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>이미지 처리 매개변수 설정 중...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>다운로드가 %2바이트 중 %1바이트에서 끝났습니다.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare.html</translation>
    </message>
    <message>
        <source>params.html</source>
        <translation>params.html</translation>
    </message>
    <message>
        <source>vantra_energy_full.html</source>
        <translation>vantra_energy_full.html</translation>
    </message>
    <message>
        <source>vantra_compare.html</source>
        <translation>vantra_compare.html</translation>
    </message>
    <message>
        <source>vantra_report.html</source>
        <translation>vantra_report.html</translation>
    </message>
    <message>
        <source>nutri_report.html</source>
        <translation>nutri_report.html</translation>
    </message>
</context>
<context>
    <name>ResizeImageDialog</name>
    <message>
        <source>Keep ratio</source>
        <translation>비율 유지</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>이미지 크기 조정</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>이미지 너비</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>이미지 높이</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>좌</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>우</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>1초마다</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>%1초마다</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>서버에 측정을 만들 수 없습니다. 관리자에게 문의하세요.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>로그인 ID 또는 비밀번호가 잘못되었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>비밀번호가 틀렸습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>서버 연결 오류입니다.
인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>장치의 이미지 크기가 바뀌었습니다. 이 기록의 동영상은 여기서 끝납니다.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>기록된 것이 없습니다. 배경을 평가하는 동안 첫 샘플 전에 기록이 끝났습니다.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>서버가 기록을 받아들이지 않았습니다. %1 기록은 오프라인 스캔으로 보관되며 나중에 업로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 오류입니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>측정 데이터가 잘못되어 계산할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>서버가 거부했습니다(오류 코드 %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>서버가 마지막 기록을 받아들이지 않았습니다. %1 이 기록은 오프라인 스캔으로 보관되며 나중에 업로드할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>장치 선택</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>목록에서 선택:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>선택한 장치:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>적합한 장치를 선택하세요</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>폴더 이름 입력</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>올바른 폴더를 선택하세요</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>큰 도구 모음 아이콘</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 센터</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>컬러 보기</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>간단히 보기</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>플롯</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>플롯 매개변수</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>눈금</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>정밀도</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>초 표시</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>점 표시</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>기본 탭</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>비교 탭</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>레이블 색</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>선택 색</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>그림 공유</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>공유 중 오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>간단한 편집기</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>글꼴 선택</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>가운데 맞춤</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>위턱</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>아래턱</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>날짜 범위:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>스트레스</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>자동 배율</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>신체 주기</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>감정 주기</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>지성 주기</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>장치 조정</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>업데이트 목록 주소는 https여야 합니다(일반 http는 이 컴퓨터에서만 허용)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>새 버전을 자동으로 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>%1에서 다운로드할 수 있습니다</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>업데이트 목록 주소가 없습니다</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>업로드 안 됨</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>업로드 중...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>업로드됨</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>오프라인 측정</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>파일 %1을(를) 불러오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 오류입니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>로그인 ID 또는 비밀번호가 잘못되었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>비밀번호가 틀렸습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>측정 데이터가 잘못되어 계산할 수 없습니다.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>측정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>파일 %1 저장 중 오류가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>손가락 하나</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>에너지 스캔 분석</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>척추뼈</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>목록이 비어 있음</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>전체 파일 수 100 / 크기 400Mb / 여유 공간 10Gb</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>프레임 내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>프레임을 내보내는 중입니다. 잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>전체 파일 수: &lt;b&gt;%1&lt;/b&gt;(&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>여유 공간: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>동영상을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>다음 동영상을 &quot;%1&quot;에 저장할 수 없습니다:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>다음 동영상을 삭제할 수 없습니다:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 파일의 프레임을 내보내는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>다음 동영상의 프레임을 내보낼 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>스캔 파일 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>이 종류의 스캔은 아직 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>%1의 스캔을 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1 파일 (*.kvx);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>손가락 보기</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>등치선</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>섹터 표시</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>윤곽 표시</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>타원 크기</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>안쪽 원 반경</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>면적 (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>에너지 (C), ×10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>내부 노이즈, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>안쪽 윤곽 길이</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>안쪽 윤곽 반경</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>바깥쪽 윤곽 길이</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>바깥쪽 윤곽 반경</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>최대 강도</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>평균 강도:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>최고 강도:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>스펙트럼 폭:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>히스토그램 위치</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>스펙트럼 매개변수</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>블랙 레벨</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>방전 에너지</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>출력 레벨</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>앞당김</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>모든 섹터</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>손가락 그림 저장</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;면적&lt;/b&gt; - 대상이 만들어 내는 광량자의 양(컴퓨터 단위: 픽셀).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;면적 (C)&lt;/b&gt; - LUMI 그램 발광 면적과 보정 실린더 발광 면적의 비(섹터 또는 전체 이미지).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;정규화 면적 &lt;/b&gt;- LUMI 그램 면적과 안쪽 타원 면적의 비.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;강도&lt;/b&gt; - 빛 방출의 평균 에너지(컴퓨터 단위).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;내부 노이즈&lt;/b&gt; - LUMI 그램 안쪽 윤곽 안의 빛의 양으로, 생체 활동의 특성을 나타냅니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;에너지&lt;/b&gt; - 빛의 에너지(단위: 10&lt;sup&gt;-2&lt;/sup&gt; 줄).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;에너지 (C)&lt;/b&gt; - 섹터의 각도 크기로 보정한 에너지.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC(엔트로피 계수)&lt;/b&gt; - LUMI 그램 바깥쪽 윤곽과 안쪽 윤곽의 비.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;FC(형태 계수)&lt;/b&gt; - 다음 공식으로 계산합니다: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S. 여기서 L은 LUMI 그램 바깥쪽 윤곽의 길이, S는 LUMI 그램의 면적입니다.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>섹터 또는 전체 이미지에 대해 계산된 매개변수의 기준치.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>에너지 (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>최적</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>높아짐</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(손가락 %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>검색할 내용 입력...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>이전 찾기</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>단어 단위로</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>팬 켜짐</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>팬 시간 제한</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>블랙 레벨 [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>게인 [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>방전 에너지 [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>주파수, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>출력 레벨 [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>출력 레벨</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>앞당김</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>블랙 레벨</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>케이블</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>팬 켜짐</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>팬 시간 제한</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>왼쪽 자르기</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>사람 추가</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>성별</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>사람 편집</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하세요</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>레이블을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>줄 (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Joules (×10ˉ²)</source>
        <translation>줄 (×10ˉ²)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>에너지 %1 줄 (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>에너지 %1 줄 (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하세요</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>왼손과 오른손</translation>
    </message>
    <message>
        <source>left</source>
        <translation>왼손</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른손</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>%1 손가락의 파란 선 세로 위치를 확인하세요.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>손가락 발광의 일부가 잘렸습니다! %1 손가락을 이미지 프레임 중앙 쪽으로 옮기세요.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>두 손가락이 올바르게 놓였는지 확인하세요. 이미지 크기 차이가 너무 큽니다.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>%1 손가락과 %2 손가락을 같은 힘으로 올바른 위치에 눌렀는지 확인하세요. 이미지 크기 차이가 너무 큽니다.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>전극 위 %1 손가락의 누르는 힘과 위치가 올바른지 확인하세요. 엄지손가락의 내접 타원은 다른 손가락보다 작으면 안 됩니다.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>전극 위 %1 검지, 중지, 약지의 누르는 힘과 위치가 올바른지 확인하세요. 내접 타원의 크기는 거의 같아야 합니다.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>전극 위 %1 손가락의 누르는 힘과 위치가 올바른지 확인하세요. 새끼손가락의 내접 타원은 다른 손가락보다 크면 안 됩니다.</translation>
    </message>
</context>
</TS>
