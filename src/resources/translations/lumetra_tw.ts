<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> 小時</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> 分鐘</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>左側失衡器官數</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>右側失衡器官數</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>左側能量佔優</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>右側能量佔優</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>恢復力</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量儲備</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感/副交感平衡</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>偏高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>很高</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>過高</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>升高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>中等</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>一般</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>升高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>DD</source>
        <translation>日</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>月</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>能量視圖詳情</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>將滑鼠懸停在各能量視圖影像上，可選擇要檢視的器官或系統。</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1（扇區：%2）</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>檢視平衡視圖</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>將滑鼠懸停在脈輪上可檢視說明</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>之前 - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>之後 - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>儲存能量場</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（能量場）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>（脈輪）</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>比較能量場</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>所有系統</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>顯示起始</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>體力週期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>情緒週期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>智力週期</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>指令碼編輯器</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>資料來源</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>輸入以搜尋參數...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>全部執行</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>匯出手指影像</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>指令碼已停止：執行時間超過 %n 秒。</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>第 %1 行出現未攔截的例外：%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 的結果&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>文件已修改。
是否儲存變更？</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>開啟指令碼</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>指令碼 (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>儲存指令碼</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>選擇儲存圖片的資料夾</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>以下圖片無法儲存：
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>影像 %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>無法開啟「%1」</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>無法寫入檔案「%1」</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>校正失敗。請檢查校正線的連線，然後重試。如果問題仍然存在，請聯絡當地代理商。</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>資料計算出錯。請重試。</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>鈦圓柱位置不正確。</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>無法校正裝置。</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>擷取設定</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>橢圓位置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>顯示扇區</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>重置橢圓位置</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>顯示輪廓</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>內部雜訊，%</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>分析區域半徑</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>取得影像</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>裝置參數</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>錄製影片</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>無法將圖片儲存到 %1。</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>橢圓尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>內圓半徑</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>正規化面積</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形狀係數</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光譜參數</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小強度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均強度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光譜寬度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方圖位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素數：</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量調色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比調色盤</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>資料卡清單</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>新增資料卡</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>按標籤篩選</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>貼上測量</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>輸入以搜尋...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>刪除使用者 &lt;b&gt;%1&lt;/b&gt;？</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>結論</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>M</source>
        <translation>男</translation>
    </message>
    <message>
        <source>F</source>
        <translation>女</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>脈輪序號</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>脈輪名稱</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>中樞名稱</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>在身體層面的投射</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>主導的感覺</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>心理層面</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>生理層面</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>功能表現</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>調理脈輪的效果</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>替代顏色</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>海底輪</translation>
    </message>
    <message>
        <source>red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>脊柱末端，肛門與生殖器之間的會陰部位</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>生命力、力量、耐力</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>大地的能量</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>嗅覺</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>安全感、謹慎、耐心、警覺、自私、自衛、鬥爭</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>腎上腺、骨骼、脊柱、脊髓、腎臟、直腸</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>生殖系統、骨盆區域、性器官、性能力及體液功能</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>運動功能、耐力、肺活量、內在力量、透過強健體魄熱愛生活</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>增強免疫力、精神愉快、耐力、果斷、樂觀、重拾生活熱情</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>臍輪</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>臍下 4-6 公分，恥骨高度</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>吸引力、物質層面的創造力</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>生命的能量</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>味覺</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>激情、自我評價、恐懼、權威、攻擊性、輕蔑、利己、節儉</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>消化器官、腸道、泌尿生殖系統</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>腎上腺、骨骼、牙齒、指甲，還主管血液、腎臟和膀胱</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>性能力、味覺、享受美食與身體愉悅</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>精神成長、物質與創造性工作上的成功</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>太陽輪</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>臍上 5-7 公分，太陽神經叢</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>意志、堅持、力量、決心</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>道德</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>視覺</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>自我表達、自我肯定、勇氣、情緒化、熱情、狡黠、恐懼</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>胃、胰腺、排洩腺、肝臟、太陽神經叢</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>胰腺、肝臟、消化系統、脾臟、膽囊及下背部</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>動作協調、對自身身體的感知</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>活力、長壽、健康、組織能力、表達清晰</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>心輪</translation>
    </message>
    <message>
        <source>green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>胸部中央</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>愛、善良、慈悲、和諧</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>風</translation>
    </message>
    <message>
        <source>love</source>
        <translation>愛</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>觸覺器官</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>義務、責任、同理心、愛鄰人、優柔寡斷</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>心血管系統、血液循環、肺、甲狀腺、乳腺</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>愛、溫柔、觸覺敏感</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>情感的控制、自信、陰陽調和</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>喉輪</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>天藍色</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>頸根部，胸腺</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>創造力、和諧、沉著、自我實現</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>以太</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>創造力</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>聽覺</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>情感、靈感、創造、社交能力、情感與精神活動</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>脊髓、咽喉、頸部、食道、心臟、肺</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>甲狀腺、頸部、咽喉、聲音、呼吸道、上肺部、情緒與精力</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>呼吸、發聲、吞嚥、創造性表達</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>平靜、聲音清亮、詩意與預見的天賦</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>眉心輪</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>大腦中心，松果體</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>智慧、意志</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>光</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>心智、直覺</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>直覺</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>理性、意志、智力、邏輯、同理心、靈感、目標性、分析、想像力</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>大腦、垂體、下丘腦、頭部、神經系統</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>垂體和松果體、內分泌系統、左腦半球、鼻、眼、鼻竇、神經系統</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>洞見、想像力、千里眼</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>洞察事物的本質，洞察過去、現在與未來</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>頂輪</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>頭頂，顱頂</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>宇宙感知、超意識、合一</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>意志、意識、創造力</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>集體心智</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>靈性、智慧、開悟、自我實現、無私、正直</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>大腦、松果體、皮膚、生殖、荷爾蒙平衡</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>下丘腦、大腦、右腦半球、垂體、中樞神經系統、潛意識活動</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>抽象思維、超意識</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>超意識、宇宙意識、平靜</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;自主神經系統中樞（ANS 中樞）&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>主管的器官與系統：</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>生理層面：</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>心理層面：</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;身心醫學視角&lt;/h3&gt;&lt;p&gt;脈輪將器官的能量狀態與心理狀態連結起來。脈輪扇區依據阿育吠陀醫學劃分，與手指視圖中的手指扇區不同。中樞的大小表示其扇區的能量；其偏左或偏右表示雙手能量之差。&lt;/p&gt;&lt;p&gt;灰/綠色通道為正常，黃色通道表示中等偏差，紅色通道表示較大偏差。圖表左側代表社交生活與外向，右側代表私人生活與內向。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>主題：生存、安全與身體活力。極端內向：退縮於對安全的擔憂之中，多疑，缺乏行動的動力。極端外向：躁動不安地忙碌，貪婪，在捍衛自身利益時充滿攻擊性。</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>主題：慾望、享樂與物質層面的創造力。極端內向：壓抑慾望，羞怯，對享樂懷有罪惡感。極端外向：依賴享樂和他人的認可，在飲食和人際關係上放縱無度。</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>主題：意志、自尊與個人力量。極端內向：自尊心低落，優柔寡斷，逃避衝突。極端外向：渴望支配和控制，不惜一切代價追逐野心，易怒。</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>主題：愛、慈悲與人際關係。極端內向：情感疏離，孤獨，害怕受到傷害。極端外向：自我犧牲，嫉妒，在滿足他人需求中迷失自我。</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>主題：溝通、自我表達與創造力。極端內向：難以表達自己，把想法藏在心裡。極端外向：話太多，不願傾聽，渴望被人聽見。</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>主題：智力、直覺與洞察力。極端內向：活在自己的思緒裡，思慮過度，脫離現實。極端外向：把自己的觀點強加於人，懷疑他人的動機，恃才傲物。</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>主題：靈性、意義與合一。極端內向：與世隔絕，感到人生毫無意義。極端外向：懷有拯救他人的使命感，靈性上的自負，脫離日常生活。</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>神經中樞 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>神經中樞 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>神經中樞 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>神經中樞 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>神經中樞 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>神經中樞 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>神經中樞 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>不對稱</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>平均能量</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>神經中樞資訊</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>脈輪資訊</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>外向</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>社交生活</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>面向他人</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>內向</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>內在情感</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>面向自己</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>脈輪動態</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>脈輪不對稱 %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量調色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比調色盤</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>比較連續三次掃描，可獲得附加資訊，用於分析心理情緒狀態。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>從比較中移除？</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>比較參數</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>圖形</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>神經動力學</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>曲線圖</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>雲圖</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色視圖</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>左側能量</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>正面能量</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>右側能量</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>脈輪對齊度</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>神經中樞對齊度</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>正在載入... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅影像</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>比較 %1 - 曲線圖</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>比較 %1 - 圖表</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>比較 %1 - 雲圖</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>比較 %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>比較 %1 統計</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>比較能量場</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>比較圖</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>平衡 %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>比較能量場</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>無法寫入表格。</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神經動力學特徵</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>能量儲備* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>無法儲存圖片：
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>列印預覽</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>無法將圖片寫入 %1。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>無法將 PDF 檔案寫入 %1。</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指與扇區</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>扇區</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官與系統</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>左側能量</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>右側能量</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>左側形狀因子</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>右側形狀因子</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>陰</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>陽</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>日</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>月</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>日期篩選</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>儲存除錯資訊</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip 檔案 (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>裝置組態</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等值線</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>品管檢查</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>未濾波影像</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>顯示輪廓</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>顯示影像中心</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>影像中心 (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>上部扇區能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>下部扇區能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>左部扇區能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>右部扇區能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>上下差異，%</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>左右差異，%</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>顯示濾波後的光譜</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>內橢圓</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>電荷控制</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>正在連線... 請稍候。</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>降噪濾波</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>取得影像</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>讀取參數</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>連續掃描</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>影像數量</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>裝置參數</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>無法寫入檔案：%1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>無法將圖片儲存到 %1。</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>正在進行...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>請取出金屬圓柱，給玻璃電極周圍通風，然後將金屬圓柱放回。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一週期將在 %n 秒後開始</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>內半徑錯誤：%1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>影像上下部分的能量平衡錯誤 %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>影像左右部分的能量平衡錯誤 %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>參數不存在</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>已設定新值：%1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>新值 %1 未寫入裝置</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>裝置未確認新的電荷控制值。品管檢查未完成，請重新執行。</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>品管檢查通過。</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>請停止品管檢查。</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>橢圓尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>內圓半徑</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>正規化面積</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形狀係數</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光譜參數</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小強度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均強度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光譜寬度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方圖位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素數：</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量調色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比調色盤</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>正在載入裝置資訊...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>載入資料出錯</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>啟用日期</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>最後擷取日期</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>最後校正日期</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>掃描總數</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>擷取總數</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>返回值無效</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>套用變更</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設組合</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>已有同名的預設組合。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>刪除預設組合？</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>使用者自訂</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>右眼</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>右耳、鼻、上頜竇</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>頜、牙齒右側</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲狀腺、咽喉、喉、氣管</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>頜、牙齒左側</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上頜竇</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大腦區（皮質）</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊椎 – 頸段</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊椎 – 胸段</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊椎 – 腰段</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>薦骨、攝護腺</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>薦骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盆區、攝護腺</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆區</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>闌尾</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>升結腸</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>橫結腸</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸區、呼吸系統</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系統</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>膽囊</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臟</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系統</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大腦區（血管）</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>腦下垂體</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲狀腺</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>胰臟</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>腎上腺</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系統</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臟</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神經系統</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下視丘</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果體</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>迴腸</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系統</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系統</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臟</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠狀血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>降結腸</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>乙狀結腸</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直腸、攝護腺</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左腎</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹區</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>左心</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>右心</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>顯示標籤</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>顯示標題</translation>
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
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>對應的元素</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>主管</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>相關器官</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>失衡的表現可能包括</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>阿育吠陀建議的調理方法</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>瓦塔</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>風與以太（空）</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>運動，包括呼吸、循環與神經衝動</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>結腸、大腦、大腿、骨骼、腎臟、膀胱、胰腺</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>焦慮、失眠、皮膚乾燥及消化問題</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>溫熱滋養的食物、規律作息，以及有助於安定與放鬆的練習</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>皮塔</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>火與水</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>消化、新陳代謝與能量生成</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>小腸、肝臟、脾臟、膽囊、腎臟、心臟、胰腺</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>易怒、炎症、胃酸過多及皮膚問題</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>清涼舒緩的食物、正念，以及有助於平靜沉著的活動</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>卡法</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>土與水</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>身體的結構與潤滑</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>胃、肺、心包、三焦、膀胱、胰腺</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>倦怠、體重增加、淤滯及呼吸系統問題</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>溫熱清淡的食物、規律運動，以及有助於激發活力與溫暖身體的活動</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>對應的元素</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>主管</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>相關器官</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>失衡的表現可能包括</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>阿育吠陀建議的調理方法</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>阿育吠陀是起源於印度的古老醫學體系，認為有三種基本能量，即督夏，支配著人體的生理與心理功能，它們是瓦塔、皮塔和卡法。根據阿育吠陀哲學，每個人都有這些督夏的獨特組合，稱為體質（Prakriti），它影響著人的身體、心理與情緒特徵。督夏失衡被認為是各種健康問題的根本原因。</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>督夏資訊</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>下載完成前伺服器或帳戶已變更。</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>伺服器傳送的掃描不是清單中的那一個。</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>編輯文件</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左對齊</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右對齊</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>兩端對齊</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字型顏色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>插入影像</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>頁面設定</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>列印文件</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>無法列印文件。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>編輯手指影像</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>畫筆大小</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>編輯橢圓</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>重置橢圓</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>編輯影像</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>填充顏色</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>編輯離線測量</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>儲存檔案 %1 出錯</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>編輯樣式</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>套用樣式</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右側</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>能量,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS 左</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS 右</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>壓力偏高是一個重要的健康訊號，而不僅僅意味著您需要「放鬆」。最有效的方法通常是&lt;b&gt;多管齊下&lt;/b&gt;：找出主要壓力源，恢復睡眠和日常節律，加入規律的適度運動，使用能讓神經系統平靜下來的簡短技巧，並在症狀持續或影響日常生活時尋求專業支援。世衛組織推薦的自助方法包括接地練習、與無益的想法保持距離、按照個人價值觀行事、善待自己以及為困難情緒留出空間。</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>立即措施</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>緩慢呼吸3–5分鐘，讓呼氣比吸氣稍長一些，不要刻意深呼吸。</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>緊張感加劇時，短暫散步、伸展一下或換個環境。</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>減少同時面對的要求：選擇一個自己能掌控的下一步行動，而不是試圖一次解決所有問題。</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>減少反覆接觸令人不安的新聞、工作訊息和社交媒體，尤其是在睡前。</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>夜間請勿將手機放在床邊。</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>日常基礎</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>良好的睡眠最為重要：保持規律的作息，大多數成年人約需7–9小時睡眠。</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>逐步建立規律的適度體育活動；感到精疲力竭時，先從步行10–20分鐘開始，再逐漸增加。</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>規律、均衡地進餐，不要把酒精、尼古丁、鎮靜劑或其他物質作為主要的應對方式。</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>安排真正的恢復時間，做一些與表現無關的愉快活動。</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>至少與一位支援您的人保持聯絡：社會聯絡能在長期壓力中保護您。</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>心理策略</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>連續1–2週記錄簡短的壓力日誌：誘因、身體症狀、想法、睡眠、咖啡因和酒精，以及哪些做法有幫助。</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>把能掌控的問題和無法掌控的問題分開：對前者採取一個小行動，對後者練習接納並轉移注意力。</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>可以考慮認知行為療法、基於正念的療法或世衛組織的結構化自助專案；在難以獲得治療時，有指導的自助很有用。</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>如果工作是主要原因，請討論切實可行的優先事項、界限、工作量和恢復期，而不是隻依靠個人應對。</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>在接下來的兩週裡，堅持比強度更重要：</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>固定的就寢與起床時間。</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>大多數日子進行20分鐘輕度至中度活動。</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>每天兩次，每次5分鐘緩慢呼吸或接地練習。</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>每天或每週數次進行一次有意義的社交聯絡。</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>針對主要壓力源採取一個明確、可行的行動。</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>每週末做一次簡短回顧：睡眠、感受到的壓力、情緒、日常功能和應對方式。</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>高壓力並不只是「試著放鬆」就能解決。它反映了壓力反應的持續啟用，可能影響睡眠、注意力、情緒、血壓、消化、免疫和日常生活。最有效的方法是把即時的平靜策略與長期改變結合起來，必要時尋求專業支援。</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>優先事項</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>緩慢呼吸2–5分鐘：輕輕吸氣約4秒，呼氣約6秒；如感到頭暈或不適請停止。</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>暫時減少刺激：螢幕、通知、咖啡因和令人緊張的談話。</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>在疲憊或受刺激過度時，選擇輕鬆散步或輕度伸展，而不是高強度鍛鍊。</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>使用接地技巧：說出您看到的五樣東西、感覺到的四樣、聽到的三樣、聞到的兩樣和嚐到的一樣。</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>避免把酒精、尼古丁或鎮靜劑作為主要的應對方式。</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>日常建議</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>保持規律的睡眠和起床時間，睡前留出一段平靜放鬆的時間。</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>白天多接觸自然光，並進行溫和的身體活動。</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>規律進餐，攝入蛋白質、蔬菜、全穀物和足夠的水分，而不是依靠糖或過量咖啡因來獲取能量。</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>把繁重的任務拆成小步驟，並在精疲力竭之前安排短暫休息。</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>守住工作和溝通的界限，尤其是在工作時間以外。</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>每天做一項與表現無關的恢復性活動：親近自然、音樂、社交、正念或愛好。</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>連續一到兩週記錄您的壓力誘因、睡眠、咖啡因、症狀和恢復情況，但不要讓記錄本身成為新的壓力來源。</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>緊急警示徵兆</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>如出現胸痛、嚴重氣短、暈厥、新的神經系統症狀或自傷念頭，請立即就醫。如處於緊急危險中，請聯絡當地急救服務或危機干預服務。</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>實用結論</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>合理的起步計畫：</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>穩定睡眠與用餐時間。</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>每天加入輕度活動與簡短的呼吸練習。</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>減少咖啡因與不必要的刺激。</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>找出並調整主要壓力源。</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>如果症狀持續、嚴重或加重，請尋求專業評估。</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>目標不是消除所有壓力，而是恢復在壓力期之間自我恢復的能力。</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>能量低和壓力高會相互加強：壓力損害睡眠、食慾、注意力和恢復，而恢復不足又會讓日常要求顯得更有壓力。持續或無法解釋的疲勞並不一定就是「倦怠」：常見的醫學原因包括貧血、甲狀腺疾病、糖尿病、藥物影響、情緒障礙、睡眠呼吸暫停、營養缺乏以及近期感染。</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>最合適的做法是在醫學指導下逐步恢復睡眠、活動、營養和心理狀態，而不是更加逼迫自己或依賴興奮劑。</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>把睡眠當作恢復的首要目標</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>保持固定的起床時間，週末也一樣。</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>保持臥室安靜、黑暗、涼爽，並減少睡前使用刺激性的螢幕。</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>臨睡前避免吃得太晚太多，避免飲酒和攝入咖啡因。</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>如果您打鼾聲大、睡眠中憋氣或喘息、醒來時頭痛或白天明顯嗜睡，請專門諮詢睡眠呼吸暫停問題。</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>溫和、循序漸進的活動</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>從力所能及的活動開始，例如步行10–20分鐘、靈活性練習或輕鬆騎車，如症狀沒有加重，再逐步增加。</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>避免「過度透支後長時間恢復」的迴圈模式。</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>規律活動有助於睡眠、情緒、注意力和生活質量；請根據當前的體能調整強度。</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>穩定營養與補水</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>規律進餐，攝入蛋白質、蔬菜或水果、富含膳食纖維的碳水化合物和健康脂肪。</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>不要把反覆攝入咖啡因或高糖食物作為主要的能量來源。</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>喝足夠的水，並與醫生或營養師一起審視限制性飲食，尤其是在體重下降或食慾減退之後。</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>減輕壓力負荷，而不只是壓力反應</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>針對兩三個最大的壓力源，各做一個具體改變：減少非必要的事務、設定溝通界限、委託他人或保留受保護的恢復時間。</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>每天做一次簡短的放鬆練習：緩慢呼吸、漸進式肌肉放鬆、正念、親近自然或安靜散步。</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>如果焦慮、情緒低落、易怒、絕望或失去興趣持續存在，請考慮心理治療或其他有循證依據的心理健康干預。</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>開始記錄您的日常活動</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>記錄睡眠時間和質量、精力、壓力強度、飲食、咖啡因和酒精、相關時的月經或激素症狀、疼痛以及思維困難，以便找出您的誘因。</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>諮詢專業人士</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>緊急求助</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>如疲勞伴有胸痛、嚴重氣短、暈厥、新的神經系統無力或意識混亂、持續高燒、不明原因的明顯體重下降、黑便或血便，或有自傷念頭，請立即就醫。伴有體重下降、情緒變化或睡眠中喘息的持續疲勞，也需要醫學評估，而不能只靠自我調理。</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>切實的第一個目標是建立穩定的基礎，而不是追求最高能量：規律的睡眠和起床時間、規律而有營養的飲食、每天短時活動、一段固定的減壓時間，以及及時評估可能的醫學原因。</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>能量低常由生活方式因素引起，如睡眠不足、飲食不良、脫水、缺乏運動和壓力，也可能與貧血、維生素缺乏、甲狀腺問題或慢性疾病等醫學狀況有關。改變生活方式往往有幫助；持續疲勞應及時就醫評估。</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>保證每晚至少7小時的優質睡眠，並治療睡眠障礙。</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>全天喝足夠的水：即使輕度脫水也會降低精力。</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>均衡飲食，多吃未加工食品、瘦肉蛋白、全穀物、水果和蔬菜。</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>堅持規律的身體活動，有益心血管健康和情緒。</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>透過放鬆技巧和調整生活方式來管理壓力。</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>每晚睡前使用 Restiva 裝置。</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>避免會導致能量驟降的油膩大餐和新增糖。</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>每天喝1–2公升水。</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>久坐時請穿插活動或伸展。</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>自律神經系統（ANS）不穩定</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>自主神經系統功能障礙或不穩定常與潛在疾病有關，如神經系統疾病、全身性疾病或外傷，表現為心率、血壓、呼吸和其他生命過程的反應失調。</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>它可能引起體位性低血壓、頭暈、疲勞、心血管不穩定和消化問題，若不治療，風險會增加。</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>它常表現為交感神經相對於副交感張力過度活躍。</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>自律神經系統不穩定的調理建議</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>避免常見誘因：炎熱、久站、脫水、飲酒、過量進食和突然改變體位；少量多餐往往更容易耐受。</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>謹慎鍛鍊：從臥式腳踏車、游泳或其他非站立的運動開始，逐步過渡到站立運動，出現明顯症狀時切勿勉強堅持。</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>補水：每天約2–3升，如有心臟、腎臟或血壓問題，請個體化調整。</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>請諮詢專業人士。</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>如出現伴胸痛的暈厥、嚴重氣短、持續或明顯異常的心律、新的神經系統症狀或迅速加重的症狀，請立即就醫。</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>交感神經系統（SNS）佔優勢是指「戰鬥或逃跑」反應過度活躍，與起平靜作用的副交感神經系統（PNS）失去平衡的狀態。這種長期的過度啟用會導致身體、情緒和激素方面的紊亂。</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>症狀：心率加快、血壓升高，肌肉緊張（尤其是頸部、肩部和下頜），消化問題，頭痛，多汗，手腳冰涼，顫抖，焦慮，坐立不安，易怒，注意力難以集中，睡眠問題和過度警覺。</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>原因：慢性壓力、飲食不良、睡眠不足、情緒創傷、身體損傷、炎症和環境壓力源。</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>長期影響：皮質醇升高、甲狀腺功能紊亂、免疫力下降、組織損傷、慢性炎症和神經性疼痛。</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>睡眠：安穩的睡眠需要轉向副交感神經佔優勢；過度活躍的交感神經會使心率、血壓、出汗和興奮水平居高不下，導致難以入睡和難以維持睡眠。</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>透過正念、冥想、深呼吸和放鬆來管理壓力，使過度活躍的交感神經平靜下來。</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>選擇溫和的身體活動，如散步、瑜伽、太極或游泳，以緩解肌肉緊張並有益心血管健康。</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>優先保持良好的睡眠衛生，以支援副交感神經的恢復。</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>以天然食物為主均衡飲食，並限制咖啡因和酒精等興奮性物質。</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>合理分配體力，避免過度勞累，以防交感神經負荷過重。</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>安排一些愛好和愉快的活動，促進放鬆和情緒健康。</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>增強夜間副交感神經張力的生活方式調整</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>保持規律的作息和平靜的睡前習慣，睡前至少一小時避免使用螢幕，在黑暗、涼爽、安靜且寢具舒適的臥室睡覺，晚上調暗燈光以促進褪黑素分泌。</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>呼吸與放鬆技巧</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>練習膈式呼吸（深腹式呼吸），以啟用副交感神經系統（PNS）。</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>睡前進行正念冥想或有指導的放鬆練習。</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>每晚睡前在床上使用 &lt;b&gt;Restiva&lt;/b&gt; 裝置。</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>嘗試接地練習，例如在天然地面上赤腳行走或使用接地裝置。</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>使用薰衣草或洋甘菊等舒緩香氣（芳香療法）幫助放鬆。</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>身體活動</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>白天或傍晚做瑜伽、太極或冥想等溫和練習，以減少交感神經過度活躍。</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>每天晚飯後至少散步20分鐘。</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>副交感神經佔優勢意味著身體以「休息與消化」狀態為主。它有助於平靜、放鬆和恢復，但也可能提示反應遲緩和心理活動減弱。</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>它促進身心健康，抵消壓力反應，支援體內恆定、能量節約、癒合和免疫力；但優勢過度可能導致低血壓、疲勞或消化減慢。</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>在副交感神經優勢與適當的交感神經反應之間保持平衡，是獲得最佳健康和韌性的關鍵。</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>本次掃描沒有彙總結果，因此沒有可用於得出結論的資料。</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>您處於最佳區間。請繼續保持。</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>本次掃描沒有自主神經平衡的數值，因此本節沒有資料。</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>您的自主神經平衡處於最佳狀態。請繼續保持。</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>您與環境處於良好的平衡（體內恆定）狀態。您的身體問題可由身心的力量得到補償。請繼續保持。</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>您與環境的平衡（體內恆定）有所降低。您的身體問題未能完全由身心的力量得到補償。請檢查您的壓力和能量水平。</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>您與環境的平衡（體內恆定）較低。您的身體和心理問題未能由身心的力量得到補償。請檢查您的壓力和能量水平。請對身體狀況進行全面檢查。請留意疼痛、疲勞和其他症狀。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>您的粒線體儲備處於最佳狀態。您可以充分發揮身心的全部力量。請繼續保持。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>您的粒線體儲備處於中等水平。請儘量避免高壓力和過大的體力負荷。注意睡眠和營養。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>您的粒線體儲備有所降低。請儘量避免高壓力和過大的體力負荷。注意睡眠和營養。請檢查您的壓力和能量水平。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>您的粒線體儲備較低。為避免不良後果，您需要找出原因。請諮詢專科醫生。請檢查您的壓力和能量水平。請對身體狀況進行全面檢查。請留意疼痛、疲勞和其他症狀。</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量儲備</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>經絡</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>生活方式結論與建議&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Lumetra 生活方式團隊&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>您生活中的以下方面需要調整：</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>您的生活方式非常理想！您是怎麼做到的？請與他人分享您的秘訣。</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>您的生活方式近乎理想。我們非常佩服！</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>您的生活方式屬於一般水平，但仍有提升空間。您可以做得更好。</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>您的生活方式屬於一般水準，但還可以做得更好！</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>能量水準：%1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感/副交感平衡</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>恢復力</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>能量儲備</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量調色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比調色盤</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>儲存全部圖片</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>使用個人化音樂需要 Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>檢視平衡視圖</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色視圖</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>陰陽平衡</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>經絡</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;偏低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;最佳&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;偏高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>檢視最佳面積圖</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>檢視最佳能量圖</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>顯示面積圖</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>器官能量</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官與系統</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量掃描分析</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>圖</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>將滑鼠懸停可檢視說明</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>如何解讀？</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>無法寫入檔案。</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（參數）</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>點選任意手指，會彈出視窗，顯示該手指實際的扇區分佈。&lt;br&gt;&lt;br&gt;彈出視窗左上角的調色盤按鈕可顯示灰度原始影像。該模式有 256 個灰階，比只有 10 個色階的彩色模式更適合目視分析。</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>此分頁用於目視評估輝光，以發現異常發射。&lt;br&gt;&lt;br&gt;身體模型周圍的光是手指影像扇區的投影，並非氣場。顏色是人為加上的：實際輝光為灰度。原始影像位於「手指」分頁（點選手指並選擇灰度模式），用於結構分析，並可與手冊《Lumeq/Vorx 影像類型》對照，該手冊可向當地 Lumetra 經銷商索取。</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>「陰陽」程式涉及基於傳統中醫（TCM）的 12 條能量經絡。&lt;br&gt;&lt;br&gt;按照中醫理論，6 條經絡的穴位在手上，6 條在腳上，而扇區圖則基於手足針（Su-Jok）。此分頁在兩者之間架起橋樑，透過手足針穴位分析中醫經絡。在手上只有一個對應扇區的經絡沒有平衡值。&lt;br&gt;&lt;br&gt;顯示兩個參數：&lt;ul&gt;&lt;li&gt;&lt;i&gt;能量&lt;/i&gt; – 經絡各扇區的平均能量；&lt;/li&gt;&lt;li&gt;&lt;i&gt;平衡&lt;/i&gt; – 左右扇區之差，以 % 表示。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>30 多年來對 Vorx 技術的研究與應用表明，絕大多數人的器官與系統能量狀態都存在類似偏差，而這些偏差與其生活方式直接相關。&lt;br&gt;&lt;br&gt;對能量狀態影響最大的有六個生活領域：&lt;ul&gt;&lt;li&gt;營養；&lt;/li&gt;&lt;li&gt;睡眠作息；&lt;/li&gt;&lt;li&gt;荷爾蒙（性）活動；&lt;/li&gt;&lt;li&gt;環境；&lt;/li&gt;&lt;li&gt;體力活動（丹田狀態）；&lt;/li&gt;&lt;li&gt;心理 / 意識狀態。&lt;/li&gt;&lt;/ul&gt;每個領域都與器官、系統和綜合參數相關聯。點選球體可檢視其說明。&lt;br&gt;&lt;br&gt;下表列出各生活領域的正常範圍：&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Lumetra 中的九型人格&lt;br&gt;&lt;br&gt;九型人格是一種人格類型學體系，將人的性格分為九種不同類型，每種類型都有各自的核心動機、恐懼、慾望和行為模式。&lt;br&gt;&lt;br&gt;該詞源自希臘語 &lt;i&gt;ennea&lt;/i&gt;（九）和 &lt;i&gt;gramma&lt;/i&gt;（書寫或繪製的東西）。這些類型構成三個智力中心：&lt;ul&gt;&lt;li&gt;情感中心：2、3、4 型；&lt;/li&gt;&lt;li&gt;思維中心：5、6、7 型；&lt;/li&gt;&lt;li&gt;本能中心：8、9、1 型。&lt;/li&gt;&lt;/ul&gt;分析側重於 1 至 7 型這七種類型。</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>口腔健康與身體其他部位之間的關聯，常透過牙齒-器官圖或經絡圖來說明。&lt;br&gt;&lt;br&gt;這類圖表源於東方醫學和針灸，透過經絡和神經系統將每顆牙齒與器官連結起來。它們不是診斷工具：器官的感染或失衡可能在對應的牙齒上表現出來，反之亦然。</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>根據中醫和一些現代整合醫學學科，椎骨、神經與穴位/經絡相互關聯。&lt;br&gt;&lt;br&gt;穴位透過軀體-內臟反射與脊神經節段相對應：每個器官都與特定的脊髓節段相連，椎骨附近的穴位可能影響該節段所支配的器官。因此每塊椎骨都與穴位和器官相關聯，此分頁將器官能量與椎骨對應起來。能量正常範圍與其他分頁相同。</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>各器官和系統的數值基於輝光的面積參數：手指輝光與校正圓柱輝光之比。&lt;br&gt;&lt;br&gt;左右兩圖之間的失衡可能意味著對壓力的暫時反應、恢復過程或疾病初起。右圖中問題扇區較多，提示意識層面的問題；左圖中較多，則提示潛意識層面的問題。&lt;br&gt;&lt;br&gt;HS 參數（綜合面積）等於該圖的平均值：&lt;ul&gt;&lt;li&gt;&lt;i&gt;綜合面積很低&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;綜合面積低&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;綜合面積正常&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;綜合面積高&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;綜合面積很高&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>各器官和系統的數值基於能量參數（面積 * 強度 * 校正係數）。&lt;br&gt;&lt;br&gt;這些數值與「平衡」和「器官能量」分頁中的相同。請像面積圖一樣比較左右兩圖：失衡可能意味著對壓力的暫時反應、恢復過程、疾病初起，或意識層面（右）或潛意識層面（左）的問題。找出最高和最低的器官，並在比較模式下比較多次掃描。&lt;br&gt;&lt;br&gt;「顯示面積圖」按鈕會將兩張圖疊加顯示，以便找出最大和最小（或負的）差距。&lt;br&gt;&lt;br&gt;能量儲備百分比尚處於試驗階段，暫無正常範圍。</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>在雙手上都有扇區的器官和系統清單。&lt;br&gt;&lt;br&gt;暗色長條表示失衡低於 20%（正常），醒目標示的長條表示失衡超過 20%。暫時的失衡是正常的適應：請留意在多次掃描中都失衡的長條（四次掃描中有一次可能只是暫時適應）。失衡超過 40% 時，即使只出現在一次掃描中也有意義（其數值見「器官能量」分頁）。&lt;br&gt;&lt;br&gt;&lt;i&gt;提示：&lt;/i&gt;最多關注 3 個失衡最嚴重的器官。</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>全部器官和系統及其對應的能量和平衡水準清單。&lt;br&gt;&lt;br&gt;這些數值與「平衡」分頁和「能量儲備」圖中的數值相同，另加各系統的平均值。左側方塊表示能量，右側方塊表示平衡；數值按相同順序列在名稱後的括號中。大多數消化器官只在一隻手上有扇區，因此只顯示能量。</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>此圖取決於出生日期，因為體力、情緒和智力這 3 種生物節律都是從該日期起計算的。&lt;br&gt;&lt;br&gt;資料卡上沒有出生日期時，不顯示「生物節律」分頁。每個週期都有各自的波長。您可以選擇預測的月份。三個週期同時處於低谷的日子，對此人來說可能比較困難。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>儲存音樂</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>（音樂）</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 檔案 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>根據此中樞的對齊度生成音樂</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>根據此脈輪的對齊度生成音樂</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>（產品）</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>摺疊</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下載失敗：%1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（能量場）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>無法儲存圖片：
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>儲存能量場</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>（面積圖）</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>（能量圖）</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>（平衡 %1）</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>（器官能量）</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>（陰陽）</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>（生物節律）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>（器官平衡）</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>選擇儲存圖片的資料夾</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>以下圖片無法儲存：
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>（結論）</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;&lt;b&gt;壓力指數&lt;/b&gt;由一組 Lumetra 參數計算得出，反映生理壓力水準。&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;平靜&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;最佳&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;偏高&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;高&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;很高&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;過高&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;能量&lt;/b&gt; – 全身的能量：&lt;ul&gt;&lt;li&gt;&lt;i&gt;低&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;偏低&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;最佳&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;升高&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;高&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;交感/副交感平衡&lt;/b&gt;（10&lt;sup&gt;-2&lt;/sup&gt; 焦耳）– 身體左右兩側的能量差：&lt;ul&gt;&lt;li&gt;&lt;i&gt;最佳&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;中等&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;高&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;恢復力&lt;/b&gt; – 壓力後的恢復能力：&lt;ul&gt;&lt;li&gt;&lt;i&gt;最佳&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;低&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;能量儲備&lt;/b&gt; – 身體可動用的能量：&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;低水準&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;偏低水準&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;一般水準&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;正常水準&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;高水準&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>能量儲備* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>使用個人化音樂需要 Restiva（&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;）</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>合作夥伴產品</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>改革者</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>助人者</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>成就者</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>個人主義者</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>探索者</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>熱情者</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>和平者</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>忠誠者</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>挑戰者</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;第1型 – 改革者&lt;/b&gt;&lt;br&gt;&lt;br&gt;改革者內心深處渴望做一個善良的人，正直地生活，把不對的事情導正過來。其核心恐懼是自己墮落、有缺陷或應受責備，因此對自己要求很高，時時留意自己的衝動。其能量與海底輪中心相關，這裡是穩定、安全與扎根的根基：當這個中心穩固時，改革者的理想便立足於堅實的土地，而不必靠無止盡的努力來支撐。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;第2型 – 助人者&lt;/b&gt;&lt;br&gt;&lt;br&gt;助人者渴望被愛、被需要，總是以溫暖、關注和實際的照顧走近他人。其核心恐懼是不被需要，或不值得單單因為自己本身而被愛，所以可能會用自己付出多少來衡量自身的價值。其能量與心輪中心相關，這裡是愛、慈悲與連結之所：當這個中心在兩個方向都敞開時，給予與接受便同樣自然順暢。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;第3型 – 成就者&lt;/b&gt;&lt;br&gt;&lt;br&gt;成就者渴望有價值、受人讚賞、獲得成功，擁有設定目標並達成目標的難得天賦。其核心恐懼是沒有成就便一文不值，因此可能漸漸把「我是誰」和「我做了什麼」混為一談。其能量與太陽神經叢相關，這裡是個人力量、自信與自尊的中心：當這個中心健康時，動力來自真實的自我價值，而不是對認可的需求。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;第4型 – 個人主義者&lt;/b&gt;&lt;br&gt;&lt;br&gt;個人主義者渴望找到真正的自我，過一種充滿意義與美的生活。其核心恐懼是自己沒有獨特的意義，平凡無奇，或缺少別人似乎都擁有的某樣東西。其能量與喉輪中心相關，這裡是真實自我表達、溝通與說真話的中心：當這個中心暢通時，深刻的情感便能化為言語、藝術和坦誠的對話，而不是被鎖在心裡。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;第5型 – 探索者&lt;/b&gt;&lt;br&gt;&lt;br&gt;探索者渴望理解世界，並在其中有能力、能勝任。其核心恐懼是無助、被壓垮或被侵擾，因此會小心守護自己的時間、精力和隱私。其能量與眉心輪中心相關，這裡是洞察、感知與內在智慧的中心：當這個中心清明時，敏銳的觀察會成熟為可以分享、可以運用的智慧，而不是被擱在安全的距離之外。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;第6型 – 忠誠者&lt;/b&gt;&lt;br&gt;&lt;br&gt;忠誠者渴望安全、支持與指引，對自己信任的人和團體全心投入。其核心恐懼是失去依靠，獨自面對一個難以預料的世界，因此總是預先留意可能出錯的地方。其能量與海底輪中心相關，體現為基本信任、安全感與保障：當這個根基穩固時，警覺便會放鬆下來，化為對自己和對人生的平靜信心。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;第7型 – 熱情者&lt;/b&gt;&lt;br&gt;&lt;br&gt;熱情者渴望快樂、滿足與自由，以好奇心、幽默感和敏捷而富創意的頭腦迎向生活。其核心恐懼是匱乏、受困或陷在痛苦之中，因此總替自己保留許多選擇，一旦事情變得沉重就轉身離開。其能量與臍輪中心相關，這裡是愉悅、自發、創造力與情感流動的中心：當這個中心平衡時，喜悅會變得深刻而持久，而不再躁動不安。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;第8型 – 挑戰者&lt;/b&gt;&lt;br&gt;&lt;br&gt;挑戰者渴望保護自己和自己在乎的人，並牢牢掌握自己的人生。其核心恐懼是受到傷害、被人控制或任人擺布，因此以直接和力量面對世界。其能量與太陽神經叢相關，體現為意志、自主與果敢的能量：當這個中心平衡時，原始的力量會化為穩健而慷慨的領導力，為他人留出空間。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;第9型 – 和平者&lt;/b&gt;&lt;br&gt;&lt;br&gt;和平者渴望內在的穩定與心靈的平靜，也渴望與周遭的人和世界和諧相處。其核心恐懼是失去與分離，因此傾向於迴避衝突，順從他人的意願。其能量與頂輪中心相關，這裡是合一、超越與靈性平和的中心：當這個中心甦醒時，和平者的平靜是鮮活而臨在的，而不是讓自己對自己沉睡的一種方式。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>當這一類型的能量受阻或過度活躍時，內在的批評者便會占上風。改革者變得僵化而苛刻，先是對自己，接著是對身邊的每一個人，小小的失誤都像是失敗的證據。憤怒很少公開表露，而是藏在禮貌和自制的背後，往往化為身體的緊繃，積聚在下顎、肩膀和腰部。工作變成一張永遠改不完的清單，休息顯得不配擁有，享受一再延後，直到一切都完美為止，而這一天永遠不會到來。改革者可能會對別人說教，或堅持只有一種正確的做法，然後在自己的標準背後感到孤單。此時，扎根練習會很有幫助：慢慢散步，赤腳站在大地上，以及包含真正休息的穩定日常作息。允許事情「夠好」就好，在挫折感變硬成為怨恨之前平靜地說出來，並像對待朋友那樣耐心地對待自己，能讓能量安定下來，重新流動。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>當這一類型的能量受阻或過度活躍時，給予便不再自由。助人者開始為了被愛而付出，預先想到每個人的需要，唯獨忘了自己的，還會默默記著自己做過的一切。當這份關懷得不到回報或不被注意時，受傷和怨懟便會滋長，有時化為抱怨或溫和的施壓，有時被吞下去，直到變成精疲力竭。助人者很難說「不」，很難開口求助，也很難接受讚美，自我價值感隨著別人的情緒起起落落。胸口可能發緊，呼吸變淺，疲憊不斷累積，因為自己的休息總是排在最後。平衡從把一部分注意力轉向內在開始：每天留意自己的需要，接受幫助而不急著馬上回報，設下溫和而清楚的界線。把自己也包含在內的關懷更真誠，也更長久。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>當這一類型的能量受阻或過度活躍時，成就者會把自己等同於成果和形象。日子被任務、目標和比較填滿，內心的問題從「我感覺如何」變成了「我看起來如何」。成就者可能無視一切疲累的訊號繼續工作，不按時吃飯睡覺，並讓自己去迎合一切似乎能贏得認可的東西，直到與自己真實的感受和渴望失去連結。停下來可能讓人感到威脅，於是休息被當成浪費時間，成功帶來的滿足也比預期的少。好勝心可能把人推開。太陽神經叢受阻也可能呈現相反的樣貌：缺乏自信、拖延，害怕被人看見。刻意放慢步調，每週留出一些沒有目標的時間，經常問問自己真正想要什麼，而不是什麼能讓人刮目相看，都會有所幫助。因為自己是誰而被珍視，而不是因為達成了什麼，這會重新點燃內在之火。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>當這一類型的能量受阻或過度活躍時，個人主義者會轉向內心，沉浸在自己的情緒之中。可能會覺得自己不被理解、和所有人都不同，渴望那些似乎缺少的東西，並拿自己的人生和別人的人生相比。情感被反覆咀嚼而不是被表達出來，日常事務在內心的戲劇面前顯得平淡無味。喉嚨可能發緊，話說不出口，或是突然以戲劇化的方式爆發出來。退縮能保護自己不受傷，卻也加深了孤單與憂鬱，創作也可能停擺，因為沒有什麼感覺夠真實。平衡透過簡單、坦誠的表達回歸：直白地說出自己的感受，寫作、唱歌或哼歌，每天創作一點小東西而不去評判它。溫和的日常習慣和親近自然的時光，能幫助這顆心在平凡的生活中重新找到家的感覺。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>當這一類型的能量受阻或過度活躍時，探索者會退回到頭腦之中。蒐集資訊、分析、做準備，卻遲遲不肯行動，彷彿永遠不可能知道得夠多而可以開始。時間、精力和情感都被定量分配，與人接觸可能像是在消耗有限的存量。探索者可能變得疏離或隱密，與身體失去連結，忘了按時吃飯、活動或睡覺。思緒在深夜裡不停打轉，頭腦沉重，身體其餘部分卻彷彿很遙遠。眉心輪中心負荷過重時，洞察會變成想太多；受阻時，內在的方向感則變得模糊。有幫助的做法務實而具體，從身體著手：規律活動，定時吃簡單的餐點，安排不看螢幕的安靜時段，並在一個想法還沒完全成形時就與信任的人分享。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>當這一類型的能量受阻或過度活躍時，忠誠者的警覺會變成焦慮。總是設想可能出什麼差錯，檢查了又檢查，在規則、權威或他人身上尋找確定性，隨後卻又對它們起疑。信任與猜疑快速交替，可能今天還緊緊依靠某種支持，明天就起身反抗它。決定一再延宕，頭腦不停地尋求一個始終不會真正到來的保證。身體處於警戒狀態：腹部緊繃，睡眠很淺，雙腿可能躁動不安，彷彿腳下的地面並不穩固。這種持續的擔憂會讓本人和身邊的人都感到疲憊。平衡從身體和當下開始：緩慢地呼吸到腹部，感受雙腳踩在地上，維持可預期的日常節律。憑自己的判斷做一些小決定，並留意事情有多少次其實結果很好，能一步一步重建信任。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>當這一類型的能量受阻或過度活躍時，熱情者會從一種體驗奔向另一種體驗。計畫越來越多，注意力四處分散，一旦出現更刺激的東西，手邊的專案就被放下。用不斷的刺激來迴避無聊和悲傷：更多活動、更多娛樂、更多對未來的計畫。在歡快的表面之下，躁動在滋長，各種承諾都可能像是陷阱。身體可能既過度亢奮又疲憊不堪，睡眠不規律，最初的疲勞訊號被忽略。而當臍輪中心受阻時，喜悅和創造力會變得平淡，生活顯得乏味。平衡來自與一件事相處得夠久，直到完整地感受它：把開始的事情做完，允許自己擁有安靜的夜晚，覺察情緒而不逃避，慢慢品味簡單的快樂。帶來所尋求的滿足的，是深度，而不是數量。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>當這一類型的能量受阻或過度活躍時，挑戰者的力量會變成控制。更用力地推進，很快就與人對峙，難以接受任何限制，無論是別人設下的，還是自己身體設下的。怒火一點就著，脆弱藏在強硬的背後，於是身邊的人可能感到被壓制，而不是被保護。挑戰者可能攬下太多事情，無視疲憊，把休息視為軟弱，活在隨時準備戰鬥的狀態中。過度可能表現在工作、飲食或其他習慣上，彷彿只有強烈才能讓自己感到活著。而當意志受阻時，會感到無能為力，未被使用的能量便化為煩躁。當力量被有意識地運用時，平衡便會回來：在反應之前先停一停，把強烈的能量投入體能活動，並允許信任的人看見自己柔軟的感受、給予幫助。以保護代替支配，能讓力量背後那顆慷慨的心重新煥發。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>當這一類型的能量受阻時，和平者會對自己沉睡過去。透過附和來迴避衝突，延後自己的優先事項，用例行公事或瑣碎的消遣填滿一天，而不是去做真正重要的事。可能與自己的渴望、觀點乃至憤怒失去連結，而這份憤怒隨後會以無聲的固執表現出來。惰性隨之而來：身體沉重，很難開始做事，時間在缺乏方向感中流逝。外在的平靜掩蓋著內心的麻木，人際關係雖然愉快卻有距離。當能量過度活躍時，則可能飄進夢想和抽象的觀念裡，遠離身體和日常生活。平衡從小而具體的步驟開始：每天說出一個個人願望並付諸行動，規律地活動身體，為一天維持簡單的結構，遇到不合適的事情時說「不」。真正的平和也包括自己。</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>處於平衡時，改革者睿智、公正，富有判斷力。高標準依然存在，但會以耐心和幽默來持守，錯誤被視為學習的一部分，而不是失敗。改革者從平靜的使命感出發行事，做正確的事卻不需要證明自己正確，也能接受人和事可以不完美卻依然很好。其存在穩定而踏實，別人覺得可以依靠。曾經用於批評的能量化為務實的服務：改善能改善的，放下其餘的，以身作則而不是靠糾正來激勵他人。休息與享受在一天之中找到了自然的位置。</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>處於平衡時，助人者的愛是無條件的。付出是因為願意，而不是因為需要回報，也能以同樣開放的心接受關懷、幫助和感謝。了解並照顧自己的需要，因此溫暖是穩定的，而不會讓自己耗竭。同理心十分精準：給予對方真正需要的，有時這意味著退後一步，相信對方能找到自己的路。身邊的關係變得更自由、更真誠。心輪中心在兩個方向都敞開，慈悲既自然地流向他人，也同樣自然地流向自己，這讓善意擁有一股安靜而持久的力量。</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>處於平衡時，成就者真實、自信，真正能夠鼓舞人心。依然享受目標和成就，但會依照自己的價值觀來選擇，不再需要靠它們證明自己的價值。可以毫無愧疚地休息，坦然承認不確定，並像為自己高興一樣真誠地為他人的成功喝采。精力、自信和實作能力投入有意義的專案，效率是為了服務人，而不是為了形象。別人會因這份榜樣而受到鼓舞、不斷成長。太陽神經叢溫暖而穩定：自尊建立在「我是誰」之上，動力來自安靜的內在之火，而不是被人仰慕的需要。</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>處於平衡時，個人主義者富有創造力，情感真誠，極具人情味。熟悉自己的感受，能夠清楚而溫和地表達出來，而不被它們捲走。不再尋找缺少的東西，而是在平凡的生活和自己的經歷中發現意義與美，包括那些痛苦的部分。敏感成為一種天賦：能理解他人的情緒，幫助他們感到被看見。簡單地說出自己的真話，用心傾聽，把內在生活化為藝術或對話。喉輪中心暢通無阻，身分認同建立在真實之上，而不是建立在與眾不同之上。</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>處於平衡時，探索者敏銳、頭腦清晰，富有遠見。好奇心和深度專注的能力帶來真正的理解，也樂於以他人用得上的方式分享所知。感到自己有足夠的能力投入這個世界，並相信自己的精力會重新充滿。與身體和他人保持連結，參與生活而不只是旁觀，並依據自己的洞見採取行動。平靜、客觀的視角幫助他人更清楚地看待各種情況。眉心輪中心開放而寧靜：知識化為智慧，內在的覺知以簡單、穩定的信心引導決定。</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>處於平衡時，忠誠者勇敢、值得信賴而溫暖。已經在自己內心找到一個安穩的位置，因此能信任自己的判斷，同時對好的建議保持開放。預見問題的天賦化為務實的智慧：合理地做好準備，然後放下擔憂。對自己所信任的人和志業全心投入，在身邊營造合作、安全與歸屬感。懷疑不再使其裹足不前；即使並非一切都確定，也能採取行動。海底輪中心穩固踏實，身體放鬆而警醒，忠誠是自由地給予的，而不是出於害怕被獨自留下。</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>處於平衡時，熱情者喜悅、感恩，深深地活在當下。好奇心和創造力依然在，但變得專注：能夠停留在一種體驗、一個人或一個專案上，並在其中發現豐富。接受人生中也有艱難的情緒，能夠走過它們而不逃開，這讓快樂變得真實而持久。眾多想法化為具體的成果，樂觀感染著身邊的人。充分享受簡單的快樂，也知道適可而止。臍輪中心流動自如：自發與玩心由穩定來平衡，滿足感發自內心。</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>處於平衡時，挑戰者慷慨、有保護力，心胸寬大。強大的力量被節制地運用，並用於他人的福祉：為無法保護自己的人挺身而出，創造讓人們能夠成長的空間。足夠自信，可以展現自己柔軟的一面，承認錯誤，並在適當的時候讓別人來帶領。直率而坦誠，卻不嚴厲，其存在給人安全感。尊重自己身體的極限，需要時便休息。意志與心靈攜手合作：自主與果敢的能量服務於更大的目標，領導力既有力量又不失溫和。</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>處於平衡時，和平者安詳、臨在，對自己的人生完全清醒。平和不再靠迴避衝突換取；能夠平靜地堅持自己的立場，同時真正敞開地傾聽他人。知道自己想要什麼，以穩定的能量付諸行動，同時保持耐心與包容。人們在其身邊感到自在，而且天生善於把不同的觀點匯聚在一起。與身體、與他人、與比自己更宏大的事物相連。頂輪中心敞開，平靜是鮮活的：合一與靈性的平和在日常生活中就能感受到，而不只是在安靜的時刻。</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>相對單位</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>最近的掃描</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>測量</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>傳送...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>傳送給使用者</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>按日期篩選</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>按類型篩選</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>剪下以貼上到其他資料卡</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>貼上測量</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>輸入以搜尋...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>輸入文字...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>請輸入要接收測量的 %1 使用者的帳號。</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>傳送測量出錯。</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> 該測量已傳送過。</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> 帳號無效。</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>測量已傳送。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>刪除測量？</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>以下測量尚未下載，已略過：%1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>載入測量檔案出錯。</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下載失敗：%1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>下載的檔案已損壞。</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>能量掃描</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>來自使用者</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>收到的掃描</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>前後對比</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>冥想掃描</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>連線伺服器出錯。請檢查網路連線。</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>返回值無效。</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>匯出選項</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>扇區</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>全部取消選擇</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅影像</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>請至少選擇一個參數和一個扇區</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>正在載入影像...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>調整影像大小...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>複製影像到剪貼簿</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>選擇影像</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 影像 (*.jpg *jpeg)
PNG 影像 (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>新聞</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>全部標為已讀</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>整幅影像</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>右眼</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>右耳、鼻、上頜竇</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>頜、牙齒右側</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲狀腺、咽喉、喉、氣管</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>頜、牙齒左側</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上頜竇</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大腦區（皮質）</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊椎 – 頸段</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊椎 – 胸段</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊椎 – 腰段</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>薦骨、攝護腺</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>薦骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盆區、攝護腺</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆區</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>闌尾</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>升結腸</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>橫結腸</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸區、呼吸系統</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系統</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>膽囊</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臟</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系統</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大腦區（血管）</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>腦下垂體</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲狀腺</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>胰臟</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>腎上腺</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系統</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臟</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神經系統</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下視丘</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果體</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>迴腸</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系統</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系統</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臟</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠狀血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>降結腸</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>乙狀結腸</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直腸、攝護腺</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左腎</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹區</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>左心</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>右心</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>編輯影像</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>移除手指影像</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>扇區</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積 (C)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>能量 (C)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>內部面積</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>內部雜訊 (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>標準化面積</translation>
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
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外輪廓面積</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>雜訊水準</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>起始角</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>終止角</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積 (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>內部面積</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>內部雜訊 (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>標準化面積</translation>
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
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外輪廓面積</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>能量 (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>起始輪廓索引</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>終止輪廓索引</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>右拇指</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>右食指</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>右中指</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>右無名指</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>右小指</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>左拇指</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>左食指</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>左中指</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>左無名指</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>左小指</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>右手拇指</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>右手食指</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>右手中指</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>右手無名指</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>右手小指</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>左手拇指</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>左手食指</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>左手中指</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>左手無名指</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>左手小指</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>報告選項</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>關於 Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>陰陽經絡</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>器官與系統的功能狀態</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>影像預覽</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>像素數</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>角度（度）</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>內輪廓</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>外輪廓</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>輝光寬度</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>連線伺服器出錯。請檢查網路連線。</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>返回值無效</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>請稍候...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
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
        <translation>顏色</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>無標籤</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空標籤</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>編輯標籤...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>標籤 [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>刪除標籤？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>標籤間隔</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分鐘</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>字尾</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>繁體中文</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>圖例</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>體力活動</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>營養</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>心理</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>作息</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>荷爾蒙活動</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>理想</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>這一面向與腰部、骨盆區域和下丹田（重心）的狀態直接相關。由於許多人白天久坐、缺乏活動，脊椎往往受影響最大。</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>飲食習慣有三個主要面向：食物的品質、攝取的份量以及每餐的時間。兼顧這三點，可以提升生活品質。這裡我們檢視參與消化以及過濾所攝取食物與液體的器官。</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>由於我們大量時間待在室內，呼吸的是「死」空氣，並暴露於過量的電磁場，有時還有放射性及其他有毒物質。這裡我們檢視呼吸系統以及系統中的整體「雜訊」。</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>持續的壓力、加快的生活步調與過量的資訊攝取，會影響我們的能量、壓力與平衡水準，也會影響神經系統的運作。這裡也將心理平衡納入考量。</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>現今的睡眠嚴重受到藍光、電燈以及過度使用電腦與智慧型手機的干擾。睡眠作息失衡時，大腦和眼睛受影響最大。</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>荷爾蒙控制著身體的許多過程並調節能量水準。性生活過度、內分泌失調以及許多其他因素，都可能耗竭荷爾蒙能量。</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>生活方式領域</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;增強身體活力 &amp;amp; 活動的全人生活方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;讓活動成為您每天的祈禱。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;每日活動：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;每天步行：&lt;/b&gt;以穩定的步伐走30到45分鐘，最好在戶外、在日光下。&lt;/li&gt;&lt;li&gt;&lt;b&gt;打斷久坐：&lt;/b&gt;每隔45到60分鐘起身，轉轉肩膀，伸展背部。&lt;/li&gt;&lt;li&gt;&lt;b&gt;把握每個機會：&lt;/b&gt;走樓梯，短距離步行或騎腳踏車，自己提購物袋。&lt;/li&gt;&lt;li&gt;&lt;b&gt;快樂地動：&lt;/b&gt;跳舞、游泳或和孩子玩耍也都算活動。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;治療性運動：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;晨間活動度：&lt;/b&gt;花十分鐘輕柔地伸展腰部、髖部和脊椎。&lt;/li&gt;&lt;li&gt;&lt;b&gt;核心肌力：&lt;/b&gt;簡短而規律的棒式或橋式練習能支撐骨盆和腰部。&lt;/li&gt;&lt;li&gt;&lt;b&gt;慢練：&lt;/b&gt;瑜伽、太極或氣功能增強肌力與平衡，加深對下丹田的覺察。&lt;/li&gt;&lt;li&gt;&lt;b&gt;平衡練習：&lt;/b&gt;刷牙時單腳站立。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;其他建議：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;先暖身：&lt;/b&gt;任何出力之前先活動關節，結束後做緩和運動。&lt;/li&gt;&lt;li&gt;&lt;b&gt;好好休息：&lt;/b&gt;肌肉在兩次練習之間變得更強壯，所以要安排較輕鬆的日子，並睡得充足。&lt;/li&gt;&lt;li&gt;&lt;b&gt;坐姿正確：&lt;/b&gt;雙腳平放在地上，髖部略高於膝蓋，螢幕與視線同高。&lt;/li&gt;&lt;li&gt;&lt;b&gt;傾聽身體：&lt;/b&gt;不適是提醒您放慢腳步，而不是硬撐下去的訊號。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;點燃消化之火 &amp;amp; 營養和諧的全人生活方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;吃什麼、何時吃、怎麼吃，能把食物變成純粹的能量。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;用餐時間（隨太陽而食！）：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;溫暖的開始：&lt;/b&gt;起床後兩小時內吃一頓清淡、溫熱的早餐。&lt;/li&gt;&lt;li&gt;&lt;b&gt;正餐在中午：&lt;/b&gt;太陽最高時，消化力也最強。&lt;/li&gt;&lt;li&gt;&lt;b&gt;清淡晚餐：&lt;/b&gt;早點吃，吃得簡單，並在睡前約三小時吃完。&lt;/li&gt;&lt;li&gt;&lt;b&gt;定時用餐：&lt;/b&gt;每天在差不多的時間吃飯，避免一直吃零食。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;黃金法則：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;新鮮完整：&lt;/b&gt;優先選擇當季、自己烹調的食物，多吃蔬菜、全穀類和豆類。&lt;/li&gt;&lt;li&gt;&lt;b&gt;適量：&lt;/b&gt;感覺大約七八分飽時就停下來。&lt;/li&gt;&lt;li&gt;&lt;b&gt;安靜進食：&lt;/b&gt;坐下來，細嚼慢嚥，別把螢幕帶上餐桌，專心對待每一餐。&lt;/li&gt;&lt;li&gt;&lt;b&gt;兩餐之間喝水：&lt;/b&gt;水主要在兩餐之間喝，而不是隨餐大量飲用。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;幫助消化：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;溫水：&lt;/b&gt;早晨一杯溫水能溫和地喚醒消化。&lt;/li&gt;&lt;li&gt;&lt;b&gt;廚房香料：&lt;/b&gt;薑、孜然、茴香和香菜籽能助長消化之火。&lt;/li&gt;&lt;li&gt;&lt;b&gt;飯後散步：&lt;/b&gt;餐後輕鬆走個十分鐘，有助消化，讓身體保持輕盈。&lt;/li&gt;&lt;li&gt;&lt;b&gt;清淡的傍晚：&lt;/b&gt;一天中較晚的時候少吃油膩、油炸和太甜的食物。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;與居住環境和諧共處的全人生活方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;您周遭的環境形塑著您的康復。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;接地 &amp;amp; 親近大地：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;赤腳時間：&lt;/b&gt;只要有機會，就在草地、沙灘或泥土上走幾分鐘。&lt;/li&gt;&lt;li&gt;&lt;b&gt;戶外休息：&lt;/b&gt;每天到戶外走走幾次，哪怕只是片刻。&lt;/li&gt;&lt;li&gt;&lt;b&gt;綠色時光：&lt;/b&gt;每週至少在公園、森林或水邊待上兩小時。&lt;/li&gt;&lt;li&gt;&lt;b&gt;正念步行：&lt;/b&gt;散步時，留意腳下的地面和皮膚上的空氣。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;自然元素：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;新鮮空氣：&lt;/b&gt;每天早晚把窗戶大開幾分鐘。&lt;/li&gt;&lt;li&gt;&lt;b&gt;植物：&lt;/b&gt;綠色植物能讓室內空氣更清新，也讓房間的氛圍更柔和。&lt;/li&gt;&lt;li&gt;&lt;b&gt;天然材質：&lt;/b&gt;盡量選擇木頭、棉、亞麻和羊毛。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;居住空間：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;減少裝置：&lt;/b&gt;手機和電子產品不要放在臥室，夜間關閉無線網路。&lt;/li&gt;&lt;li&gt;&lt;b&gt;日光：&lt;/b&gt;白天拉開窗簾，如果可以，在窗邊工作。&lt;/li&gt;&lt;li&gt;&lt;b&gt;整潔空間：&lt;/b&gt;整齊、不雜亂的房間能讓頭腦平靜。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;水療：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;乾淨的水：&lt;/b&gt;整天少量多次地喝過濾水，常溫或溫熱皆可。&lt;/li&gt;&lt;li&gt;&lt;b&gt;冷熱交替淋浴：&lt;/b&gt;淋浴結束時用冷水沖半分鐘。&lt;/li&gt;&lt;li&gt;&lt;b&gt;天然水域：&lt;/b&gt;有機會就到湖邊、河邊或海邊游泳或散步。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;增強頭腦清晰 &amp;amp; 情緒平衡的全人生活方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;內心的平靜是其他所有健康支柱的基礎。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;呼吸 &amp;amp; 心智練習：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;緩慢呼吸：&lt;/b&gt;每天兩次，每次五分鐘平靜的腹式呼吸，吐氣要長一些。&lt;/li&gt;&lt;li&gt;&lt;b&gt;冥想：&lt;/b&gt;每天早晨安靜地坐十分鐘，能安定神經系統。&lt;/li&gt;&lt;li&gt;&lt;b&gt;暫停點：&lt;/b&gt;在用餐、通話和開會之前，做三次有意識的呼吸。&lt;/li&gt;&lt;li&gt;&lt;b&gt;身體掃描：&lt;/b&gt;睡前讓注意力從頭到腳慢慢移動，釋放緊繃。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;正念生活：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;資訊節食：&lt;/b&gt;為新聞和社群媒體設定固定時間，每天的第一個小時和最後一個小時不碰它們。&lt;/li&gt;&lt;li&gt;&lt;b&gt;一次只做一件事：&lt;/b&gt;做完一項任務再開始下一項。&lt;/li&gt;&lt;li&gt;&lt;b&gt;自然：&lt;/b&gt;戶外時光，哪怕只是在公園裡短短散個步，也能恢復注意力、舒緩緊繃。&lt;/li&gt;&lt;li&gt;&lt;b&gt;真正的休息：&lt;/b&gt;每九十分鐘離開螢幕短暫休息一下。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;情緒排毒：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;寫日記：&lt;/b&gt;花幾分鐘寫下讓您心頭沉重的事，然後闔上本子，讓它暫且擱著。&lt;/li&gt;&lt;li&gt;&lt;b&gt;連結：&lt;/b&gt;經常與您信任的人聊聊，需要時請他們支持。&lt;/li&gt;&lt;li&gt;&lt;b&gt;創意抒發：&lt;/b&gt;音樂、繪畫或跳舞能讓情緒流動起來。&lt;/li&gt;&lt;li&gt;&lt;b&gt;感恩：&lt;/b&gt;每天結束時記下三件好事，無論多麼微小。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;恢復深度、修復性睡眠的全人生活方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;睡眠是您與生俱來的療癒系統。請尊重它的節律。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;最佳時間：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;早睡：&lt;/b&gt;晚上10點到11點之間上床，這時身體會自然地放鬆下來。&lt;/li&gt;&lt;li&gt;&lt;b&gt;固定節律：&lt;/b&gt;每天同一時間起床，週末也不例外。&lt;/li&gt;&lt;li&gt;&lt;b&gt;晨光：&lt;/b&gt;起床後盡快讓臉照到日光，以校準體內的生理時鐘。&lt;/li&gt;&lt;li&gt;&lt;b&gt;放鬆的一小時：&lt;/b&gt;把晚上的最後一小時當作通往休息的緩慢、安靜的過渡。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;睡前儀式：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;關閉螢幕：&lt;/b&gt;睡前一小時放下手機和電腦，把燈光調暗。&lt;/li&gt;&lt;li&gt;&lt;b&gt;涼爽、黑暗的房間：&lt;/b&gt;讓臥室安靜、黑暗、略微涼爽且通風良好，只用來睡覺，不用來工作。&lt;/li&gt;&lt;li&gt;&lt;b&gt;安靜的夜晚：&lt;/b&gt;一杯溫熱的花草茶、輕鬆的閱讀、輕柔的伸展或溫水泡腳。&lt;/li&gt;&lt;li&gt;&lt;b&gt;放下這一天：&lt;/b&gt;睡前把明天的任務寫在紙上，讓頭腦得以休息。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;額外建議：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;短暫小睡：&lt;/b&gt;白天小睡不超過20分鐘，並在下午3點之前。&lt;/li&gt;&lt;li&gt;&lt;b&gt;早吃、清淡的晚餐：&lt;/b&gt;至少在睡前三小時吃完，中午過後避免喝咖啡。&lt;/li&gt;&lt;li&gt;&lt;b&gt;白天活動：&lt;/b&gt;白天多活動、多呼吸新鮮空氣，晚上更容易入睡。&lt;/li&gt;&lt;li&gt;&lt;b&gt;床上呼吸：&lt;/b&gt;緩慢、均勻的呼吸，搭配更長的吐氣，幫助身體轉入休息狀態。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;平衡荷爾蒙 &amp;amp; 內在節律的全人生活方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;荷爾蒙和諧是您活力背後沉默的建築師。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;與節律同步：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;規律的日子：&lt;/b&gt;固定的用餐、活動和睡眠時間能讓內在節律保持穩定。&lt;/li&gt;&lt;li&gt;&lt;b&gt;減輕壓力：&lt;/b&gt;每天安排一點恢復的時間，因為持續的壓力會擾亂整體的荷爾蒙平衡。&lt;/li&gt;&lt;li&gt;&lt;b&gt;光明與黑暗：&lt;/b&gt;早晨的日光和昏暗的夜晚有助於維持自然的週期。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;運動 &amp;amp; 監測：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;適度運動：&lt;/b&gt;規律而愉快的活動，而不是耗盡精力的高強度訓練。&lt;/li&gt;&lt;li&gt;&lt;b&gt;肌力與伸展：&lt;/b&gt;把肌力訓練與瑜伽等舒緩的練習結合起來。&lt;/li&gt;&lt;li&gt;&lt;b&gt;定期檢查：&lt;/b&gt;定期請醫師檢查您的各項數值，尤其是當您注意到精力或週期有所變化時。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;補充品 &amp;amp; 輔助：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;天然食物優先：&lt;/b&gt;從多樣化的飲食中攝取健康脂肪、礦物質和維生素。&lt;/li&gt;&lt;li&gt;&lt;b&gt;種子與綠葉菜：&lt;/b&gt;亞麻籽、南瓜籽、芝麻和綠葉蔬菜能豐富日常飲食。&lt;/li&gt;&lt;li&gt;&lt;b&gt;服用前先諮詢：&lt;/b&gt;任何營養補充品都請先與合格的專業人員討論。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;性荷爾蒙 &amp;amp; 生殖荷爾蒙支持：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;適度：&lt;/b&gt;尊重身體對休息與恢復的需要。&lt;/li&gt;&lt;li&gt;&lt;b&gt;溫暖：&lt;/b&gt;注意腰部和骨盆保暖，尤其是在寒冷的季節。&lt;/li&gt;&lt;li&gt;&lt;b&gt;親密：&lt;/b&gt;關愛與情感上的親密能滋養荷爾蒙能量。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>無法啟動網頁瀏覽器來開啟此頁面。請自行開啟以下網址：</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>開啟頁面</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>記住我</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>無需連線？</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>離線工作</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>刪除我的帳戶</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>此版本不支援離線掃描。</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>無法在此電腦上記住您的密碼：沒有可安全儲存密碼的金鑰圈服務。只會記住您的帳號。</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>此版本不提供裝置組態。</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>無法初始化資料來源。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>請檢查網路連線。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>帳號或密碼無效。請重試。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密碼錯誤，請重試。</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>您使用的 %1 軟體版本過舊。請更新 %1。</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>伺服器拒絕登入（錯誤碼 %1）。</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>連線伺服器出錯。請檢查網路連線。</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>伺服器應答無效。</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y 軸</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>手動刻度</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File...</source>
        <translation>開啟檔案...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1 檔案 (*.kvx);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>請停止測量。</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>正在上傳，無法關閉。</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>正在儲存除錯資訊</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>請耐心等待，這可能需要一點時間。</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全面掃描</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>我的帳戶</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>儲存除錯資訊...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>單指</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>資料庫</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>上傳離線測量</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>已錄製的影片</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>追蹤器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳戶</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>檢視除錯資訊...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>調校裝置</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>新聞</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1 有新版本可用（&lt;b&gt;%2&lt;/b&gt;）。是否立即下載並安裝？</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>正在傳送測量，無法關閉。</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>全部列印</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>增大 X 軸比例</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>減小 X 軸比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到開頭</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到結尾</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>儲存所選內容</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>將所選內容儲存到新檔案</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>增大 Y 軸比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>減小 Y 軸比例</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>列印所選內容</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>剪下所選內容？</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>檔案已修改。
是否儲存變更？</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>無法儲存變更。視窗將保持開啟，以免變更遺失。</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>在影響區域和背景區域的開頭和結尾放置標籤。計算後將評估這些區域之間的統計差異。使用滑鼠右鍵新增標籤。</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>增大 X 軸比例</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>減小 X 軸比例</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>增大 Y 軸比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>減小 Y 軸比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到開頭</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到結尾</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>點數</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>偏差 S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Student t 檢驗</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney U 檢驗</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>環境活動水準</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>相對單位</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>低活性 / 地質致病性壓力</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>不宜使用</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>急劇減緩，消耗能量</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>低活性</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>冥想</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>減緩新陳代謝，使人平靜</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>正常活性</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>睡眠、恢復能量、休閒</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>維持正常功能活動</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>高活性</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>工作、運動</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>活化新陳代謝</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>過度活躍</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>過度活化，迅速耗竭</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>壓力水準的無序變化</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>環境類型</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>對人的影響</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>環境活性水準，相對單位</translation>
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
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>全部列印</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>增大 X 軸比例</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>減小 X 軸比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到開頭</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到結尾</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>儲存所選內容</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>將所選內容儲存到新檔案</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>增大 Y 軸比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>減小 Y 軸比例</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>列印所選內容</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>雲圖</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>播放影片</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>剪下所選內容？</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>檔案已修改。
是否儲存變更？</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>無法儲存變更。視窗將保持開啟，以免變更遺失。</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>相對單位</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>面積偏差</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>熵</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>中間面積</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>個人自我實現的水準。</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>此人自信，無需向任何人證明什麼，專注於實現目標。</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>此人需要向社會或親近的人展示或證明自己。</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>此人非常在意他人如何看待自己，或因生活變化而驚慌失措。</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>此人情緒低落或極度疲憊，已不在乎任何人怎麼看待自己。</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>需要在社會領域中展現自己作為專家或領導者的能力。</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>需要向自己或親近的人證明某些事情。</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>社會自我認知的穩定性，社會環境的舒適度。</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>此人放鬆，信任生活，對周圍的舒適程度感到滿意。</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>此人有幾項同等重要的任務，且對成功沒有把握。</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>此人因失去安全感或生活的重大變化而處於壓力之下。</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>此人疲憊不堪，沒有力氣改善自己的舒適度或人際關係。</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>需要積極、友好的外部氛圍來工作或創作。</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>需要讓自己和所愛的人感到舒適，需要獨處或身體接觸。</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>情境控制。</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>此人內心平靜，不需要控制，或在控制某個具體情境。</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>同時發生的變化太多，事件的隨機性很高。</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>此人因非理性的恐懼或無法控制的不利事件而驚慌。</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>此人疲憊，可能心理情緒耗竭，無法進行情境控制。</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>需要在社會中進行管理和控制。</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>需要在家庭中進行管理和控制。</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>情緒不穩定性。</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>此人對情感交流感到滿足，注意力集中在某個具體對象上。</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>此人性格靈活多變，或同時有幾個需要投入情感的對象。</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>嚴重壓力、驚慌、心理情緒狀態不穩定。</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>此人疲憊、情緒低落，不表露情感，也不尋求支援。</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>從事關愛他人的職業，或懷有普愛眾人的理念。</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>有特定的親近之人，此人對他們傾注全部情感，並期待對方回報以溫暖。</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>溝通意願。</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>此人處於和諧狀態：沒有溝通的需要，但也不拒絕溝通。</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>溝通需要與缺乏溝通準備之間存在衝突，或缺乏溝通。</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>溝通需要與缺乏溝通準備之間存在強烈衝突，導致驚慌。</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>此人非常疲憊，可能心理情緒耗竭，沒有準備好溝通。</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>需要與社會溝通。</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>只需要與親近的人溝通，或只就一個話題溝通。</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>意識與潛意識的平衡。</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>此人平靜，沒有焦慮，也沒有待做的人生重大決定。</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>此人因不確定的危險或許多令人不安的事物而焦慮。</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>此人容易驚恐發作，焦慮狀態不穩定。</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>對某一對象的非理性恐懼，或在缺乏必要資訊的情況下被迫做出決定。</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>在社會或工作中的不確定情況下預判事態發展。</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>在個人目標的不確定情況下預判事態發展，或對親近之人的直覺感應。</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>智力專注水準。</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>此人專注於一項需要智力集中的任務。</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>此人天性靈活多變，或同時有幾項同等的智力任務。</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>此人因壓力、疾病或某些物質而注意力渙散、心不在焉。</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>此人非常疲憊，無法進行智力活動。</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>需要為工作或對社會重要的目的而集中智力完成任務。</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>需要為個人目的集中智力完成任務，或此人為某項使命而興奮。</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>穩定的心理動力：和諧、穩定的狀態；此人專注於一個目標。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>靈活的心理動力：此人同時忙於許多任務或情感上重要的對象。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>不穩定的心理動力：易變性高、神經系統較弱、動機不斷跳轉。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>多動和強烈的情緒興奮。需要高強度的體力活動。</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>此人很容易振作起來並付諸行動。</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>此人抑制程度很高：冥想狀態、深度專注或嚴重疲勞。需要適度活動。</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>此人傾向於久坐、專注的工作。</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>興奮與抑制過程處於平衡。</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>心理動力水準</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神經動力學特徵</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>興奮過程佔優</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>抑制過程佔優</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>正在準備結果</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>請耐心等待，這可能需要一點時間。</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>正在重新計算手指</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>測量</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>校正資料不存在或已過期。請進行校正。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全面掃描</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>將&lt;b&gt;右手拇指 (1R)&lt;/b&gt; 放在電極上。&lt;br /&gt;&lt;br /&gt;然後按&lt;b&gt;掃描&lt;/b&gt;按鈕。</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>將&lt;b&gt;右手拇指&lt;/b&gt;放在裝置鏡頭上，然後按空格鍵或點選&lt;b&gt;掃描&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>單指</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>將物品放在裝置鏡頭上，然後按空格鍵或點選&lt;b&gt;掃描&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>請選擇要掃描的手指</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>連續掃描</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>請稍候...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>自動清理</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>橢圓上移</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>能量 (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>掃描完成。請點選&lt;b&gt;分析&lt;/b&gt;提交。</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>請等待 %1 秒...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>將&lt;b&gt;%1&lt;/b&gt;放在裝置鏡頭上，然後按空格鍵或點選&lt;b&gt;掃描&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>資料計算出錯。請重試。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>移除手指影像？</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>選擇包含手指影像的資料夾</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>變更目前手指並重新計算？</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅影像</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>影像 %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;請稍候。正在評估背景。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>離線模式下無法計算和顯示。請離線進行 Sattrel 掃描，然後登入 %1 軟體檢視結果。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>停止測量？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>校正失敗！</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>請檢查金屬圓柱的位置以及校正線兩端的接觸，然後重試。如果再次出現此訊息，請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>請取出金屬圓柱，給玻璃電極周圍通風，然後將金屬圓柱放回。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一週期將在 %n 秒後開始</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>校正完成。</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>裝置已重置。</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>找不到您的 %1 裝置！</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>請現在將裝置連線到電腦。</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>風扇</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>風扇 (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>尚未記錄任何內容：現在停止的記錄不會保留。要停止測量嗎？</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>將金屬圓柱放到裝置的鏡頭視窗上，然後點選&lt;b&gt;開始&lt;/b&gt;。校正前請用乾布擦淨玻璃表面。</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>影像預覽</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>新測量</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>離線模式</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. 輸入人員或環境名稱：</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>請按照帳戶中的資訊，準確輸入現有使用者的姓名、出生日期和性別。如果在「離線工作」欄位中輸入的是新使用者的資訊，下次登入時將自動建立新的個人資料。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>開始輸入文字...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. 選擇掃描類型：</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全面掃描</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>單指掃描</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>匯入舊資料</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>附加資訊</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>掃描已儲存。要檢視結果，請登入軟體並點選&lt;b&gt;上傳&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>請停止測量。</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>儲存全部圖片</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅影像</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>影像 %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（參數）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>（統計）</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>選擇儲存圖片的資料夾</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(手指 %1，%2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>很高</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系統</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臟</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>結腸 – 降</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>結腸 – 乙狀</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>結腸 – 升</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>結腸 – 橫</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>迴腸</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>胰臟</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臟</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>膽囊</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>腦下垂體</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲狀腺</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>腎上腺</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊椎 – 頸段</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊椎 – 胸段</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊椎 – 腰段</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>薦骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆區</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系統</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>腎臟</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>耳、鼻、上頜竇</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>咽喉、喉、氣管</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>闌尾</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大腦區（血管）</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系統</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠狀血管</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>胸區</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果體</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下視丘</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神經系統</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系統</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臟</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>右眼</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>頜、牙齒</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大腦區（皮質）</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹區</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>眼睛</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>攝護腺</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>泌尿生殖系統（左）</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>泌尿生殖系統（右）</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左腎</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>呼吸系統（左）</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>呼吸系統（右）</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>胸區（左）</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>胸區（右）</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>頭部</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>內分泌系統</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>肌肉骨骼系統</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>消化系統</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>心之陰</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺之陰</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝之陰</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾之陰</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>腎之陰</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包之陰</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小腸之陽</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大腸之陽</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>膽之陽</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃之陽</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦之陽</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱之陽</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>瓦塔</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>皮塔</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>卡法</translation>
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
        <translation>尾骨</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>第一門齒（右上正中門齒）</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>第二門齒（右上側門齒）</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>犬齒（右上）</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>第一小臼齒（右上）</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>第二小臼齒（右上）</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>第一大臼齒（右上）</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>第二大臼齒（右上）</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>第三大臼齒（智齒）</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>第一門齒（左上正中門齒）</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>第一門齒（左上側門齒）</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>犬齒</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>第一小臼齒（左上）</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>第二小臼齒（左上）</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>第一大臼齒（左上）</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>第二大臼齒（左上）</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>門齒（左下正中門齒）</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>門齒（左下側門齒）</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>犬齒（左下）</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>第一小臼齒（左下）</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>第二小臼齒（左下）</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>第一大臼齒（左下）</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>第二大臼齒（左下）</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>門齒（右下正中門齒）</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>第二門齒（右下側門齒）</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>犬齒（右下）</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>第一小臼齒（右下）</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>第二小臼齒（右下）</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>第一大臼齒（右下）</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>第二大臼齒（右下）</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系統</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>心之陰</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>五行：火</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系統</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>大腦皮層</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>下丘腦和垂體</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>植物性器官</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>出汗、嗅覺</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>活動最強 11-13 時，最弱 23-1 時</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>心主血脈，藏神。</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>身體失衡：心悸、胸痛、血液循環不良、睡眠不安、多汗。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>情緒失衡：焦慮、煩躁、缺乏喜悅、難以表達感受。</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>平衡時：喜悅、溫暖、思維清晰、對他人開放。</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺之陰</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>五行：金</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>體液與能量的循環</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>透過肺和皮膚排出內源性毒素和多餘黏液</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>主管皮膚和毛髮的狀態</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>部分控制副交感神經系統</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>活動最強 3-5 時，最弱 15-17 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>身體失衡：咳嗽、氣短、經常感冒、皮膚乾燥、聲音微弱。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>情緒失衡：悲傷、憂愁、執著於過去。</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>平衡時：開放、接納、懂得放下。</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝之陰</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>五行：木</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>新陳代謝與再生</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>保持身體能量平衡</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>根據生理活動調節血流</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>關節肌腱和韌帶的狀態</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>部分控制眼睛和大腦皮層下部位</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>活動最強 1-3 時，最弱 13-15 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>身體失衡：頭痛、肌肉和肌腱緊張、眼睛疲勞、消化不良。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>情緒失衡：憤怒、易怒、挫敗感。</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>平衡時：耐心、善於規劃、善良、靈活。</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾之陰</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>五行：土</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>消化及腸道對營養的吸收</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>（從食物中獲得的）能量的分配</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>體液的運輸</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>血液和肌肉的狀態</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>合成代謝荷爾蒙</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>活動最強 9-11 時，最弱 21-23 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>身體失衡：食慾不振、腹脹、疲勞、肌肉無力、容易淤青。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>情緒失衡：憂慮、思慮過度、自我懷疑。</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>平衡時：踏實、關心他人、專注清晰。</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>腎之陰</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>五行：水</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>泌尿生殖功能</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>骨骼和神經組織的狀態</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>生殖功能</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>左側經絡主要對應泌尿系統，右側對應生殖系統和荷爾蒙系統</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>活動最強 17-19 時，最弱 5-7 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>身體失衡：腰痛、四肢發冷、尿頻、耐力差。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>情緒失衡：恐懼、不安全感、缺乏意志力。</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>平衡時：勇氣、決心、沉穩有力。</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包之陰</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>對心血管系統的調節作用</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>合成代謝過程</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>血管的狀態</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>活動最強 19-21 時，最弱 7-9 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>身體失衡：胸悶、脈搏不齊、循環問題。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>情緒失衡：脆弱、難以信任他人、在人際關係中戒備。</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>平衡時：溫暖的人際關係、健康的界限、情感安全感。</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小腸之陽</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>十二指腸和小腸的消化</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>腸道對水分的吸收</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>交感神經系統的功能</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>活動最強 13-15 時，最弱 1-3 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>身體失衡：腹痛、吸收不良、肩頸緊張。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>情緒失衡：困惑，難以分辨輕重。</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>平衡時：判斷清晰、明辨是非。</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大腸之陽</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>透過大腸排出食物殘渣、內毒素和多餘黏液</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>參與泌尿生殖系統的工作</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>活動最強 5-7 時，最弱 17-19 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>身體失衡：便秘或腹瀉、皮膚問題、鼻竇充血。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>情緒失衡：固執、抓住不放、難以放手。</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>平衡時：釋放、更新、秩序感。</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>膽之陽</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>膽囊的功能</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>部分控制大腦皮層下部位</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>活動最強 23-1 時，最弱 11-13 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>身體失衡：偏頭痛、脂肪消化不良、髖部和關節僵硬。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>情緒失衡：優柔寡斷、怨恨、膽怯。</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>平衡時：果斷、主動、判斷力好。</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃之陽</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>胃的功能</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>結締組織的代謝</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>活動最強 7-9 時，最弱 19-21 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>身體失衡：燒心、噁心、食慾不規律、飯後沉重感。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>情緒失衡：憂慮、感覺得不到支援、坐立不安。</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>平衡時：知足、可靠、樂於滋養他人。</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦之陽</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>恢復能量</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>分解代謝</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>與荷爾蒙系統相關</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>活動最強 21-23 時，最弱 9-11 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>身體失衡：體溫波動、水腫、荷爾蒙紊亂。</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>平衡時：溫暖均勻、適應力好、身體各部分協調。</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱之陽</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>腎臟</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>活動最強 15 時 – 17 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>身體失衡：背部和頸部僵硬、排尿問題、後腦頭痛。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>情緒失衡：恐懼、急躁、嫉妒。</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>平衡時：耐力、平靜、精力穩定。</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>控制：</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>頁面設定</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>頁面大小</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>邊界</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> 公釐</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>頁碼</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>顯示頁碼</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>垂直位置</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> 點</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>頁首和頁尾</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>頁首</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>頁尾</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 公釐（%3x%4 英吋）</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 英吋</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>選擇影像</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 影像 (*.jpg *jpeg)
PNG 影像 (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量調色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比調色盤</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量掃描分析</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（參數）</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>（能量掃描分析）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官與系統</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指與扇區</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>請至少勾選一個選項</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官與系統</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指與扇區</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>歡迎使用 %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>清單為空</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>無法載入程式視窗 (%1)。請重新安裝程式。</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;一般&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;檔名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;建立時間&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;修改時間&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;使用者資訊&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;姓名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;性別&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;出生日期&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;新增備註&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>磁碟可用空間不足</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 需要更多可用空間。請刪除舊的或不需要的檔案以釋放磁碟空間。

可用空間 %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel 檔案 (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>匯出為 CSV</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>位元組</translation>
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
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>關閉而不儲存</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>未安裝更新程式。</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>找不到更新程式 %1，或無法執行。</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>無法啟動更新程式 %1：%2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>選擇...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>裝置已連線</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>裝置已中斷連線</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>正在連線至主機</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>遠端連線已建立</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>遠端連線已關閉</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>連線錯誤：%1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>讀取位元組... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>寫入位元組... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>正在設定影像處理參數...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>下載在接收 %1 位元組（共 %2 位元組）後中斷。</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_tw.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_tw.html</translation>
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
        <translation>保持比例</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>調整影像大小</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>影像寬度</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>影像高度</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>左</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>每 1 秒</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>每 %1 秒</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>請檢查網路連線。</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>無法在伺服器上建立測量，請聯絡管理員。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>帳號或密碼無效。請重試。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密碼錯誤，請重試。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>存取遭拒。</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>連線伺服器出錯。
請檢查網路連線。</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>裝置的影像尺寸已改變：此記錄的影片到此結束。</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>未記錄任何內容：記錄在第一個取樣之前就已結束，當時仍在評估背景。</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>伺服器未接受此記錄：%1此記錄已保存為離線掃描，可稍後上傳。</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>連線伺服器出錯。請檢查網路連線。</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>測量資料有誤，無法計算。</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>伺服器拒絕接收（錯誤碼 %1）。</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>伺服器未接受上一次的記錄：%1此記錄已保存為離線掃描，可稍後上傳。</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>從清單中選擇：</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>所選裝置：
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>請選擇合適的裝置</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>輸入資料夾名稱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>請選擇有效的資料夾</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>大工具列圖示</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色視圖</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>簡易檢視</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>曲線圖</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>曲線圖參數</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> 點</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>顯示秒</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>顯示資料點</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>主分頁</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>比較分頁</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>標籤顏色</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>選取顏色</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>分享圖片</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>分享出錯。</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>無法儲存檔案 %1。</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>簡易編輯器</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>選擇字型</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左對齊</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右對齊</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字型顏色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>圖示</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>上顎</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下顎</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>日期範圍：</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>體力週期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>情緒週期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>智力週期</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>調校裝置</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>更新清單網址必須使用 https（僅在本機上允許普通 http）</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>無法自動安裝新版本。</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>您可以從 %1 下載</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>沒有更新清單網址</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>未上傳</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上傳...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上傳</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>離線測量</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>載入檔案 %1 出錯</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>連線伺服器出錯。請檢查網路連線。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>帳號或密碼無效。請重試。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密碼錯誤，請重試。</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>測量資料有誤，無法計算。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>存取遭拒。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>請檢查網路連線。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>刪除測量？</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>儲存檔案 %1 出錯</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>全面掃描</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>單指</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量掃描分析</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>清單為空</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>整體</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>檔案總數 100 / 大小 400Mb / 可用空間 10Gb</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>匯出影格</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>正在匯出影格，請稍候</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>檔案總數：&lt;b&gt;%1&lt;/b&gt;（&lt;b&gt;%2&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>可用空間：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>選擇儲存影片的資料夾</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>以下影片無法儲存到「%1」：</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>刪除檔案？</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>以下影片無法刪除：</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>匯出檔案「%1」的影格時出錯</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>無法匯出下列影片的影格：</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>無法讀取掃描檔案 %1。</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>暫時無法顯示此類掃描。</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>無法顯示 %1 中的掃描。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1 檔案 (*.kvx);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>無法儲存檔案 %1。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>檢視手指</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等值線</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量調色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比調色盤</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>顯示扇區</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>顯示輪廓</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>橢圓尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>內圓半徑</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積 (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量 (C)，×10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>內部雜訊，%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形狀係數</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小強度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均強度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光譜寬度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方圖位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素數：</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光譜參數</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑色位準</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>放電能量</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>功率等級</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>所有扇區</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅影像</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>儲存手指圖片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;面積&lt;/b&gt; - 受測對象產生的光量子數量，以電腦單位（像素）表示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;面積 (C)&lt;/b&gt; - LUMI 圖輝光面積與校正圓柱輝光面積之比（針對扇區或整幅影像）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;標準化面積 &lt;/b&gt;- LUMI 圖面積與內橢圓面積之比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;強度&lt;/b&gt; - 光發射的平均能量，以電腦單位表示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;內部雜訊&lt;/b&gt; - LUMI 圖內輪廓中的光量，反映機體的活動特徵。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;能量&lt;/b&gt; - 光的能量，單位為 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;能量 (C)&lt;/b&gt; - 按扇區角度大小校正後的能量。</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC（熵係數）&lt;/b&gt; - LUMI 圖外輪廓與內輪廓之比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;FC（形狀係數）&lt;/b&gt; - 按以下公式計算：FC = aL&lt;sup&gt;2&lt;/sup&gt;/S，其中 L 為 LUMI 圖外輪廓的長度，S 為 LUMI 圖的面積。</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>扇區或整幅影像計算參數的正常範圍。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>能量 (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>升高</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(手指 %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>檢視記錄</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>輸入以搜尋...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>向下搜尋</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>向上搜尋</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>全字相符</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>風扇開啟</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>風扇逾時</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>黑色位準 [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>增益 [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>放電能量 [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>頻率，x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>功率等級 [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>功率等級</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑色位準</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>纜線</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>風扇開啟</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>風扇逾時</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>左側裁切</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>新增人員</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>編輯人員</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>刪除標籤？</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>焦耳 (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Joules (×10ˉ²)</source>
        <translation>焦耳 (×10ˉ²)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>能量 %1 焦耳 (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>能量 %1 焦耳 (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>左右手</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左手</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右手</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>請檢查%1手指藍線的垂直位置。</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>部分手指輝光被截斷！請將%1手指移近影像框中心。</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>請確認兩根手指的位置都正確——兩幅影像的大小相差太大。</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>請確認%1和%2手指按壓力度相同且位置正確——兩幅影像的大小相差太大。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>請檢查%1手指在電極上的按壓力度和位置是否正確。拇指的內切橢圓不應小於其他手指的。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>請檢查%1食指、中指和無名指在電極上的按壓力度和位置是否正確。內切橢圓的大小應大致相同。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>請檢查%1手指在電極上的按壓力度和位置是否正確。小指的內切橢圓不應大於其他手指的。</translation>
    </message>
</context>
</TS>
