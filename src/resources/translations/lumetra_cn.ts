<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>请输入标签</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>左侧失衡器官数</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>右侧失衡器官数</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>左侧能量占优</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>右侧能量占优</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>恢复力</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量储备</translation>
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
        <translation>过高</translation>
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
        <translation>能量视图详情</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>将鼠标悬停在各能量视图图像上，可选择要查看的器官或系统。</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1（扇区：%2）</translation>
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
        <translation>比较</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>查看平衡视图</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>将鼠标悬停在脉轮上可查看说明</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>之前 - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>之后 - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>保存能量场</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（能量场）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>（脉轮）</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>比较能量场</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>所有系统</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>显示起始</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>体力周期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>情绪周期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>智力周期</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>脚本编辑器</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>数据源</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>输入以搜索参数...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>全部运行</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>导出手指图像</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>脚本已停止：运行时间超过 %n 秒。</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>第 %1 行出现未捕获的异常：%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 的结果&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>文档已修改。
是否保存更改？</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>打开脚本</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>脚本 (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>保存脚本</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>选择保存图片的文件夹</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>以下图片无法保存：
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>图像 %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>无法打开“%1”</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>无法写入文件“%1”</translation>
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
        <translation>校准失败。请检查校准线的连接，然后重试。如果问题仍然存在，请联系当地代理商。</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>数据计算出错。请重试。</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>钛圆柱位置不正确。</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>无法校准设备。</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>采集设置</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>椭圆位置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>显示扇区</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>重置椭圆位置</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>显示轮廓</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>内部噪声，%</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>分析区域半径</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>获取图像</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>设备参数</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>录制视频</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>无法将图片保存到 %1。</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>椭圆尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内圆半径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>归一化面积</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状系数</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光谱参数</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大强度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小强度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均强度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值强度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光谱宽度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方图位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素数：</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>档案卡列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>添加档案卡</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>按标签筛选</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>粘贴测量</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>输入以搜索...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>删除用户 &lt;b&gt;%1&lt;/b&gt;？</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>结论</translation>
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
        <translation>性别</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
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
        <translation>脉轮序号</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>脉轮名称</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>中枢名称</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>在身体层面的投射</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>关键词</translation>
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
        <translation>主导的感觉</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>心理层面</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>生理层面</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>功能表现</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>调理脉轮的效果</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>替代颜色</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐度</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>海底轮</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>脊柱末端，肛门与生殖器之间的会阴部位</translation>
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
        <translation>嗅觉</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>安全感、谨慎、耐心、警觉、自私、自卫、斗争</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>肾上腺、骨骼、脊柱、脊髓、肾脏、直肠</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>生殖系统、骨盆区域、性器官、性能力及体液功能</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>运动功能、耐力、肺活量、内在力量、通过强健体魄热爱生活</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>增强免疫力、精神愉快、耐力、果断、乐观、重拾生活热情</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>脐轮</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>脐下 4-6 厘米，耻骨高度</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>吸引力、物质层面的创造力</translation>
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
        <translation>味觉</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>激情、自我评价、恐惧、权威、攻击性、轻蔑、利己、节俭</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>消化器官、肠道、泌尿生殖系统</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>肾上腺、骨骼、牙齿、指甲，还主管血液、肾脏和膀胱</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>性能力、味觉、享受美食与身体愉悦</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>精神成长、物质与创造性工作上的成功</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>太阳轮</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>脐上 5-7 厘米，太阳神经丛</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>意志、坚持、力量、决心</translation>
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
        <translation>视觉</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>自我表达、自我肯定、勇气、情绪化、热情、狡黠、恐惧</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>胃、胰腺、排泄腺、肝脏、太阳神经丛</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>胰腺、肝脏、消化系统、脾脏、胆囊及下背部</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>动作协调、对自身身体的感知</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>活力、长寿、健康、组织能力、表达清晰</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>心轮</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>胸部中央</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>爱、善良、慈悲、和谐</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>风</translation>
    </message>
    <message>
        <source>love</source>
        <translation>爱</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>触觉器官</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>义务、责任、同理心、爱邻人、优柔寡断</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>心血管系统、血液循环、肺、甲状腺、乳腺</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>爱、温柔、触觉敏感</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>情感的控制、自信、阴阳调和</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>喉轮</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>颈根部，胸腺</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>创造力、和谐、沉着、自我实现</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>以太</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>创造力</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>听觉</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>情感、灵感、创造、社交能力、情感与精神活动</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>脊髓、咽喉、颈部、食道、心脏、肺</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>甲状腺、颈部、咽喉、声音、呼吸道、上肺部、情绪与精力</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>呼吸、发声、吞咽、创造性表达</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>平静、声音清亮、诗意与预见的天赋</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>眉心轮</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>大脑中心，松果体</translation>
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
        <translation>心智、直觉</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>直觉</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>理性、意志、智力、逻辑、同理心、灵感、目标性、分析、想象力</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>大脑、垂体、下丘脑、头部、神经系统</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>垂体和松果体、内分泌系统、左脑半球、鼻、眼、鼻窦、神经系统</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>洞见、想象力、千里眼</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>洞察事物的本质，洞察过去、现在与未来</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>顶轮</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>头顶，颅顶</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>宇宙感知、超意识、合一</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>意志、意识、创造力</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>集体心智</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>灵性、智慧、开悟、自我实现、无私、正直</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>大脑、松果体、皮肤、生殖、激素平衡</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>下丘脑、大脑、右脑半球、垂体、中枢神经系统、潜意识活动</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>抽象思维、超意识</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>超意识、宇宙意识、平静</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;自主神经系统中枢（ANS 中枢）&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>主管的器官与系统：</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>生理层面：</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>心理层面：</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;身心医学视角&lt;/h3&gt;&lt;p&gt;脉轮将器官的能量状态与心理状态联系起来。脉轮扇区依据阿育吠陀医学划分，与手指视图中的手指扇区不同。中枢的大小表示其扇区的能量；其偏左或偏右表示双手能量之差。&lt;/p&gt;&lt;p&gt;灰/绿色通道为正常，黄色通道表示中等偏差，红色通道表示较大偏差。图表左侧代表社交生活与外向，右侧代表私人生活与内向。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>主题：生存、安全与身体活力。极端内向：退缩于对安全的担忧之中，多疑，缺乏行动的动力。极端外向：躁动不安地忙碌，贪婪，在捍卫自身利益时充满攻击性。</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>主题：欲望、享乐与物质层面的创造力。极端内向：压抑欲望，羞怯，对享乐怀有罪恶感。极端外向：依赖享乐和他人的认可，在饮食和人际关系上放纵无度。</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>主题：意志、自尊与个人力量。极端内向：自尊心低，优柔寡断，回避冲突。极端外向：渴望支配和控制，不惜一切代价追逐野心，易怒。</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>主题：爱、慈悲与人际关系。极端内向：情感疏离，孤独，害怕受到伤害。极端外向：自我牺牲，嫉妒，在满足他人需求中迷失自我。</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>主题：沟通、自我表达与创造力。极端内向：难以表达自己，把想法藏在心里。极端外向：话太多，不愿倾听，渴望被人听见。</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>主题：智力、直觉与洞察力。极端内向：活在自己的思绪里，思虑过度，脱离现实。极端外向：把自己的观点强加于人，怀疑他人的动机，恃才傲物。</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>主题：灵性、意义与合一。极端内向：与世隔绝，感到人生毫无意义。极端外向：怀有拯救他人的使命感，灵性上的自负，脱离日常生活。</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>神经中枢 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>神经中枢 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>神经中枢 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>神经中枢 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>神经中枢 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>神经中枢 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>神经中枢 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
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
        <translation>不对称</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐度</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>对齐度</translation>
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
        <translation>神经中枢信息</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>脉轮信息</translation>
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
        <translation>内向</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>内在情感</translation>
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
        <translation>对齐度</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>脉轮动态</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>脉轮不对称 %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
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
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>比较连续三次扫描，可获得附加信息，用于分析心理情绪状态。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>从比较中移除？</translation>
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
        <translation>创建时间（时长）</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>比较参数</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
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
        <translation>能量图</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>神经动力学</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云图</translation>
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
        <translation>彩色视图</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>左侧能量</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>正面能量</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>右侧能量</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>脉轮对齐度</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>神经中枢对齐度</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>正在加载... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅图像</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>比较 %1 - 曲线图</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>比较 %1 - 图表</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>比较 %1 - 云图</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>比较 %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>比较 %1 统计</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>比较能量场</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>比较图</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>平衡 %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>比较能量场</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>无法写入表格。</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神经动力学特征</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>能量储备* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>无法保存图片：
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
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>无法将图片写入 %1。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>无法将 PDF 文件写入 %1。</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指与扇区</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>扇区</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官与系统</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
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
        <translation>参数</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>左侧能量</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>右侧能量</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>左侧形状因子</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>右侧形状因子</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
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
        <translation>牙齿</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>阴</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>阳</translation>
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
        <translation>日期筛选</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>保存调试信息</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip 文件 (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等值线</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>质检</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>未滤波图像</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>显示轮廓</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>显示图像中心</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>图像中心 (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>上部扇区能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>下部扇区能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>左部扇区能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>右部扇区能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>上下差异，%</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>左右差异，%</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>显示滤波后的光谱</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>内椭圆</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>电荷控制</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>正在连接... 请稍候。</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>降噪滤波</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>获取图像</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>读取参数</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>连续扫描</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>图像数量</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>设备参数</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>无法将图片保存到 %1。</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>正在进行...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>无图像</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>请取出金属圆柱，给玻璃电极周围通风，然后将金属圆柱放回。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一周期将在 %n 秒后开始</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>内半径错误：%1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>图像上下部分的能量平衡错误 %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>图像左右部分的能量平衡错误 %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>参数不存在</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>已设置新值：%1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>新值 %1 未写入设备</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>设备未确认新的电荷控制值。质检未完成，请重新运行。</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>质检通过。</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>请停止质检。</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>椭圆尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内圆半径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>归一化面积</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状系数</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光谱参数</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大强度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小强度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均强度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值强度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光谱宽度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方图位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素数：</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>正在加载设备信息...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>加载数据出错</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>启用日期</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>最后采集日期</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>最后校准日期</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>扫描总数</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>采集总数</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>返回值无效</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>已存在同名预设。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>删除预设？</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>用户自定义</translation>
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
        <translation>右耳、鼻、上颌窦</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>颌、牙齿右侧</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲状腺、咽喉、喉、气管</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>颌、牙齿左侧</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上颌窦</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大脑区（皮层）</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊柱 – 颈段</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊柱 – 胸段</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 – 腰段</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>骶骨、前列腺</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>骶骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盆区、前列腺</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆区</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲肠</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>阑尾</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>升结肠</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>横结肠</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸区、呼吸系统</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系统</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>胆囊</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝脏</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右肾</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系统</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大脑区（血管）</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>垂体</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>胰腺</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>肾上腺</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系统</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾脏</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神经系统</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下丘脑</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指肠</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>回肠</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系统</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系统</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心脏</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>降结肠</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>乙状结肠</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直肠、前列腺</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直肠</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左肾</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹区</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>左心</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空肠</translation>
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
        <translation>显示标签</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>显示标题</translation>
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
        <translation>对应的元素</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>主管</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>相关器官</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>失衡的表现可能包括</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>阿育吠陀建议的调理方法</translation>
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
        <translation>风与以太（空）</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>运动，包括呼吸、循环与神经冲动</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>结肠、大脑、大腿、骨骼、肾脏、膀胱、胰腺</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>焦虑、失眠、皮肤干燥及消化问题</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>温热滋养的食物、规律作息，以及有助于安定与放松的练习</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>皮塔</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>火与水</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>消化、新陈代谢与能量生成</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>小肠、肝脏、脾脏、胆囊、肾脏、心脏、胰腺</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>易怒、炎症、胃酸过多及皮肤问题</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>清凉舒缓的食物、正念，以及有助于平静沉着的活动</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>卡法</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>土与水</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>身体的结构与润滑</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>胃、肺、心包、三焦、膀胱、胰腺</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>倦怠、体重增加、淤滞及呼吸系统问题</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>温热清淡的食物、规律运动，以及有助于激发活力与温暖身体的活动</translation>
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
        <translation>对应的元素</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>主管</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>相关器官</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>失衡的表现可能包括</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>阿育吠陀建议的调理方法</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>阿育吠陀是起源于印度的古老医学体系，认为有三种基本能量，即督夏，支配着人体的生理和心理功能，它们是瓦塔、皮塔和卡法。根据阿育吠陀哲学，每个人都有这些督夏的独特组合，称为体质（Prakriti），它影响着人的身体、心理和情绪特征。督夏失衡被认为是各种健康问题的根本原因。</translation>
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
        <translation>督夏信息</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>下载完成前服务器或账户已更改。</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>服务器发送的扫描不是列表中的那一个。</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>编辑文档</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>两端对齐</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>插入图像</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>打印文档</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>无法打印文档。</translation>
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
        <translation>编辑手指图像</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>编辑椭圆</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>重置椭圆</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>编辑图像</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>填充颜色</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>编辑离线测量</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>保存文件 %1 出错</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>编辑样式</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>应用样式</translation>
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
        <translation>左侧</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右侧</translation>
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
        <translation>对齐度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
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
        <translation>能量图</translation>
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
        <translation>压力偏高是一个重要的健康信号，而不仅仅意味着您需要“放松”。最有效的方法通常是&lt;b&gt;多管齐下&lt;/b&gt;：找出主要压力源，恢复睡眠和日常节律，加入规律的适度运动，使用能让神经系统平静下来的简短技巧，并在症状持续或影响日常生活时寻求专业支持。世卫组织推荐的自助方法包括接地练习、与无益的想法保持距离、按照个人价值观行事、善待自己以及为困难情绪留出空间。</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>立即措施</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>缓慢呼吸3–5分钟，让呼气比吸气稍长一些，不要刻意深呼吸。</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>紧张感加剧时，短暂散步、伸展一下或换个环境。</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>减少同时面对的要求：选择一个自己能掌控的下一步行动，而不是试图一次解决所有问题。</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>减少反复接触令人不安的新闻、工作消息和社交媒体，尤其是在睡前。</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>夜间不要把手机放在床边。</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>日常基础</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>良好的睡眠最为重要：保持规律的作息，大多数成年人约需7–9小时睡眠。</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>逐步建立规律的适度体育活动；感到精疲力竭时，先从步行10–20分钟开始，再逐渐增加。</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>规律、均衡地进餐，不要把酒精、尼古丁、镇静剂或其他物质作为主要的应对方式。</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>安排真正的恢复时间，做一些与表现无关的愉快活动。</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>至少与一位支持您的人保持联系：社会联系能在长期压力中保护您。</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>心理策略</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>连续1–2周记录简短的压力日志：诱因、身体症状、想法、睡眠、咖啡因和酒精，以及哪些做法有帮助。</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>把能掌控的问题和无法掌控的问题分开：对前者采取一个小行动，对后者练习接纳并转移注意力。</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>可以考虑认知行为疗法、基于正念的疗法或世卫组织的结构化自助项目；在难以获得治疗时，有指导的自助很有用。</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>如果工作是主要原因，请讨论切实可行的优先事项、界限、工作量和恢复期，而不是只依靠个人应对。</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>在接下来的两周里，坚持比强度更重要：</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>固定的入睡和起床时间。</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>大多数日子进行20分钟轻度至中度运动。</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>每天两次，每次5分钟缓慢呼吸或接地练习。</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>每天或每周数次进行一次有意义的社交联系。</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>针对主要压力源采取一个明确、可行的行动。</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>每周末做一次简短回顾：睡眠、感受到的压力、情绪、日常功能和应对方式。</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>高压力并不只是“试着放松”就能解决。它反映了压力反应的持续激活，可能影响睡眠、注意力、情绪、血压、消化、免疫和日常生活。最有效的方法是把即时的平静策略与长期改变结合起来，必要时寻求专业支持。</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>优先事项</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>缓慢呼吸2–5分钟：轻轻吸气约4秒，呼气约6秒；如感到头晕或不适请停止。</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>暂时减少刺激：屏幕、通知、咖啡因和令人紧张的谈话。</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>在疲惫或受刺激过度时，选择轻松散步或轻度伸展，而不是高强度锻炼。</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>使用接地技巧：说出您看到的五样东西、感觉到的四样、听到的三样、闻到的两样和尝到的一样。</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>避免把酒精、尼古丁或镇静剂作为主要的应对方式。</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>日常建议</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>保持规律的睡眠和起床时间，睡前留出一段平静放松的时间。</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>白天多接触自然光，并进行温和的身体活动。</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>规律进餐，摄入蛋白质、蔬菜、全谷物和足够的水分，而不是依靠糖或过量咖啡因来获取能量。</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>把繁重的任务拆成小步骤，并在精疲力竭之前安排短暂休息。</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>守住工作和沟通的界限，尤其是在工作时间以外。</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>每天做一项与表现无关的恢复性活动：亲近自然、音乐、社交、正念或爱好。</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>连续一到两周记录您的压力诱因、睡眠、咖啡因、症状和恢复情况，但不要让记录本身成为新的压力来源。</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>紧急警示信号</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>如出现胸痛、严重气短、晕厥、新的神经系统症状或自伤念头，请立即就医。如处于紧急危险中，请联系当地急救服务或危机干预服务。</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>实用结论</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>合理的起步计划：</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>稳定睡眠和进餐时间。</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>每天增加轻度活动和简短的呼吸练习。</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>减少咖啡因和不必要的刺激。</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>识别并调整主要压力源。</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>如果症状持续、严重或加重，请寻求专业评估。</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>目标不是消除所有压力，而是恢复在压力期之间自我恢复的能力。</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>能量低和压力高会相互加强：压力损害睡眠、食欲、注意力和恢复，而恢复不足又会让日常要求显得更有压力。持续或无法解释的疲劳并不一定就是“倦怠”：常见的医学原因包括贫血、甲状腺疾病、糖尿病、药物影响、情绪障碍、睡眠呼吸暂停、营养缺乏以及近期感染。</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>最合适的做法是在医学指导下逐步恢复睡眠、活动、营养和心理状态，而不是更加逼迫自己或依赖兴奋剂。</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>把睡眠作为恢复的首要目标</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>保持固定的起床时间，周末也一样。</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>保持卧室安静、黑暗、凉爽，并减少睡前使用刺激性的屏幕。</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>临睡前避免吃得太晚太多，避免饮酒和摄入咖啡因。</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>如果您打鼾声大、睡眠中憋气或喘息、醒来时头痛或白天明显嗜睡，请专门咨询睡眠呼吸暂停问题。</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>温和、循序渐进的活动</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>从力所能及的活动开始，例如步行10–20分钟、灵活性练习或轻松骑车，如症状没有加重，再逐步增加。</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>避免“过度透支后长时间恢复”的循环模式。</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>规律活动有助于睡眠、情绪、注意力和生活质量；请根据当前的体能调整强度。</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>稳定营养和补水</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>规律进餐，摄入蛋白质、蔬菜或水果、富含膳食纤维的碳水化合物和健康脂肪。</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>不要把反复摄入咖啡因或高糖食物作为主要的能量来源。</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>喝足够的水，并与医生或营养师一起审视限制性饮食，尤其是在体重下降或食欲减退之后。</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>减轻压力负荷，而不仅仅是压力反应</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>针对两三个最大的压力源，各做一个具体改变：减少非必要的事务、设定沟通界限、委托他人或保留受保护的恢复时间。</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>每天做一次简短的放松练习：缓慢呼吸、渐进式肌肉放松、正念、亲近自然或安静散步。</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>如果焦虑、情绪低落、易怒、绝望或失去兴趣持续存在，请考虑心理治疗或其他有循证依据的心理健康干预。</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>开始记录您的日常活动</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>记录睡眠时间和质量、精力、压力强度、饮食、咖啡因和酒精、相关时的月经或激素症状、疼痛以及思维困难，以便找出您的诱因。</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>咨询专业人士</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>紧急求助</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>如疲劳伴有胸痛、严重气短、晕厥、新的神经系统无力或意识混乱、持续高烧、不明原因的明显体重下降、黑便或血便，或有自伤念头，请立即就医。伴有体重下降、情绪变化或睡眠中喘息的持续疲劳，也需要医学评估，而不能只靠自我调理。</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>切实的第一个目标是建立稳定的基础，而不是追求最高能量：规律的睡眠和起床时间、规律而有营养的饮食、每天短时活动、一段固定的减压时间，以及及时评估可能的医学原因。</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>能量低常由生活方式因素引起，如睡眠不足、饮食不良、脱水、缺乏运动和压力，也可能与贫血、维生素缺乏、甲状腺问题或慢性疾病等医学状况有关。改变生活方式往往有帮助；持续疲劳应及时就医评估。</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>保证每晚至少7小时的优质睡眠，并治疗睡眠障碍。</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>全天喝足够的水：即使轻度脱水也会降低精力。</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>均衡饮食，多吃未加工食品、瘦肉蛋白、全谷物、水果和蔬菜。</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>坚持规律的身体活动，有益心血管健康和情绪。</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>通过放松技巧和调整生活方式来管理压力。</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>每晚睡前使用 Restiva 设备。</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>避免会导致能量骤降的油腻大餐和添加糖。</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>每天喝1–2升水。</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>久坐时要穿插活动或拉伸。</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>自主神经系统（ANS）不稳定</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>自主神经系统功能障碍或不稳定常与潜在疾病有关，如神经系统疾病、全身性疾病或外伤，表现为心率、血压、呼吸和其他生命过程的反应失调。</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>它可能引起体位性低血压、头晕、疲劳、心血管不稳定和消化问题，若不治疗，风险会增加。</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>它常表现为交感神经相对于副交感张力过度活跃。</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>自主神经系统不稳定的调理建议</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>避免常见诱因：炎热、久站、脱水、饮酒、过量进食和突然改变体位；少量多餐往往更容易耐受。</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>谨慎锻炼：从卧式自行车、游泳或其他非站立的运动开始，逐步过渡到站立运动，出现明显症状时切勿勉强坚持。</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>补水：每天约2–3升，如有心脏、肾脏或血压问题，请个体化调整。</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>请咨询专业人士。</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>如出现伴胸痛的晕厥、严重气短、持续或明显异常的心律、新的神经系统症状或迅速加重的症状，请立即就医。</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>交感神经系统（SNS）占优势是指“战斗或逃跑”反应过度活跃，与起平静作用的副交感神经系统（PNS）失去平衡的状态。这种长期的过度激活会导致身体、情绪和激素方面的紊乱。</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>症状：心率加快、血压升高，肌肉紧张（尤其是颈部、肩部和下颌），消化问题，头痛，多汗，手脚冰凉，颤抖，焦虑，坐立不安，易怒，注意力难以集中，睡眠问题和过度警觉。</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>原因：慢性压力、饮食不良、睡眠不足、情绪创伤、身体损伤、炎症和环境压力源。</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>长期影响：皮质醇升高、甲状腺功能紊乱、免疫力下降、组织损伤、慢性炎症和神经性疼痛。</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>睡眠：安稳的睡眠需要转向副交感神经占优势；过度活跃的交感神经会使心率、血压、出汗和兴奋水平居高不下，导致难以入睡和难以维持睡眠。</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>通过正念、冥想、深呼吸和放松来管理压力，使过度活跃的交感神经平静下来。</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>选择温和的身体活动，如散步、瑜伽、太极或游泳，以缓解肌肉紧张并有益心血管健康。</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>优先保持良好的睡眠卫生，以支持副交感神经的恢复。</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>以天然食物为主均衡饮食，并限制咖啡因和酒精等兴奋性物质。</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>合理分配体力，避免过度劳累，以防交感神经负荷过重。</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>安排一些爱好和愉快的活动，促进放松和情绪健康。</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>增强夜间副交感神经张力的生活方式调整</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>保持规律的作息和平静的睡前习惯，睡前至少一小时避免使用屏幕，在黑暗、凉爽、安静且寝具舒适的卧室睡觉，晚上调暗灯光以促进褪黑素分泌。</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>呼吸与放松技巧</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>练习膈式呼吸（深腹式呼吸），以激活副交感神经系统（PNS）。</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>睡前进行正念冥想或有指导的放松练习。</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>每晚睡前在床上使用 &lt;b&gt;Restiva&lt;/b&gt; 设备。</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>尝试接地练习，例如在天然地面上赤脚行走或使用接地设备。</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>使用薰衣草或洋甘菊等舒缓香气（芳香疗法）帮助放松。</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>身体活动</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>白天或傍晚做瑜伽、太极或冥想等温和练习，以减少交感神经过度活跃。</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>每天晚饭后至少散步20分钟。</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>副交感神经占优势意味着身体以“休息与消化”状态为主。它有助于平静、放松和恢复，但也可能提示反应迟缓和心理活动减弱。</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>它促进身心健康，抵消压力反应，支持内稳态、能量节约、愈合和免疫力；但优势过度可能导致低血压、疲劳或消化减慢。</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>在副交感神经优势与适当的交感神经反应之间保持平衡，是获得最佳健康和韧性的关键。</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>本次扫描没有汇总结果，因此没有可用于得出结论的数据。</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>您处于最佳区间。请继续保持。</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>本次扫描没有自主神经平衡的数值，因此本节没有数据。</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>您的自主神经平衡处于最佳状态。请继续保持。</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>您与环境处于良好的平衡（内稳态）状态。您的身体问题可由身心的力量得到补偿。请继续保持。</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>您与环境的平衡（内稳态）有所降低。您的身体问题未能完全由身心的力量得到补偿。请检查您的压力和能量水平。</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>您与环境的平衡（内稳态）较低。您的身体和心理问题未能由身心的力量得到补偿。请检查您的压力和能量水平。请对身体状况进行全面检查。请留意疼痛、疲劳和其他症状。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>您的线粒体储备处于最佳状态。您可以充分发挥身心的全部力量。请继续保持。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>您的线粒体储备处于中等水平。请尽量避免高压力和过大的体力负荷。注意睡眠和营养。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>您的线粒体储备有所降低。请尽量避免高压力和过大的体力负荷。注意睡眠和营养。请检查您的压力和能量水平。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>您的线粒体储备较低。为避免不良后果，您需要找出原因。请咨询专科医生。请检查您的压力和能量水平。请对身体状况进行全面检查。请留意疼痛、疲劳和其他症状。</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量储备</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>牙齿</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>经络</translation>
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
        <translation>生活方式结论与建议&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Lumetra 生活方式团队&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>您生活中的以下方面需要调整：</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>您的生活方式非常理想！您是怎么做到的？请与他人分享您的秘诀。</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>您的生活方式近乎理想。我们非常钦佩！</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>您的生活方式属于一般水平，但仍有提升空间。您可以做得更好。</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>您的生活方式属于一般水平，但还可以做得更好！</translation>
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
        <translation>能量水平：%1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感/副交感平衡</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>恢复力</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>能量储备</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>保存全部图片</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>使用个性化音乐需要 Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>查看平衡视图</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色视图</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>阴阳平衡</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>经络</translation>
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
        <translation>牙齿</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量图</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>查看最佳面积图</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>查看最佳能量图</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>显示面积图</translation>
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
        <translation>器官与系统</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量扫描分析</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>图</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>将鼠标悬停可查看说明</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>如何解读？</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（参数）</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>点击任意手指，会弹出窗口，显示该手指实际的扇区分布。&lt;br&gt;&lt;br&gt;弹出窗口左上角的调色板按钮可显示灰度原始图像。该模式有 256 个灰阶，比只有 10 个色阶的彩色模式更适合目视分析。</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>此选项卡用于目视评估辉光，以发现异常发射。&lt;br&gt;&lt;br&gt;身体模型周围的光是手指图像扇区的投影，并非气场。颜色是人为添加的：实际辉光为灰度。原始图像位于“手指”选项卡（点击手指并选择灰度模式），用于结构分析，并可与手册《Lumeq/Vorx 图像类型》对照，该手册可向当地 Lumetra 经销商索取。</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>“阴阳”程序涉及基于传统中医（TCM）的 12 条能量经络。&lt;br&gt;&lt;br&gt;按照中医理论，6 条经络的穴位在手上，6 条在脚上，而扇区图则基于手足针（Su-Jok）。此选项卡在两者之间架起桥梁，通过手足针穴位分析中医经络。在手上只有一个对应扇区的经络没有平衡值。&lt;br&gt;&lt;br&gt;显示两个参数：&lt;ul&gt;&lt;li&gt;&lt;i&gt;能量&lt;/i&gt; – 经络各扇区的平均能量；&lt;/li&gt;&lt;li&gt;&lt;i&gt;平衡&lt;/i&gt; – 左右扇区之差，以 % 表示。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>30 多年来对 Vorx 技术的研究与应用表明，绝大多数人的器官与系统能量状态都存在类似偏差，而这些偏差与其生活方式直接相关。&lt;br&gt;&lt;br&gt;对能量状态影响最大的有六个生活领域：&lt;ul&gt;&lt;li&gt;营养；&lt;/li&gt;&lt;li&gt;睡眠作息；&lt;/li&gt;&lt;li&gt;激素（性）活动；&lt;/li&gt;&lt;li&gt;环境；&lt;/li&gt;&lt;li&gt;体力活动（丹田状态）；&lt;/li&gt;&lt;li&gt;心理 / 意识状态。&lt;/li&gt;&lt;/ul&gt;每个领域都与器官、系统和综合参数相关联。点击球体可查看其说明。&lt;br&gt;&lt;br&gt;下表列出各生活领域的正常范围：&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Lumetra 中的九型人格&lt;br&gt;&lt;br&gt;九型人格是一种人格类型学体系，将人的性格分为九种不同类型，每种类型都有各自的核心动机、恐惧、欲望和行为模式。&lt;br&gt;&lt;br&gt;该词源自希腊语 &lt;i&gt;ennea&lt;/i&gt;（九）和 &lt;i&gt;gramma&lt;/i&gt;（书写或绘制的东西）。这些类型构成三个智能中心：&lt;ul&gt;&lt;li&gt;情感中心：2、3、4 型；&lt;/li&gt;&lt;li&gt;思维中心：5、6、7 型；&lt;/li&gt;&lt;li&gt;本能中心：8、9、1 型。&lt;/li&gt;&lt;/ul&gt;分析侧重于 1 至 7 型这七种类型。</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>口腔健康与身体其他部位之间的联系，常通过牙齿-器官图或经络图来说明。&lt;br&gt;&lt;br&gt;这类图表源于东方医学和针灸，通过经络和神经系统将每颗牙齿与器官联系起来。它们不是诊断工具：器官的感染或失衡可能在对应的牙齿上表现出来，反之亦然。</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>根据中医和一些现代整合医学学科，椎骨、神经与穴位/经络相互关联。&lt;br&gt;&lt;br&gt;穴位通过躯体-内脏反射与脊神经节段相对应：每个器官都与特定的脊髓节段相连，椎骨附近的穴位可能影响该节段所支配的器官。因此每块椎骨都与穴位和器官相关联，此选项卡将器官能量与椎骨对应起来。能量正常范围与其他选项卡相同。</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>各器官和系统的数值基于辉光的面积参数：手指辉光与校准圆柱辉光之比。&lt;br&gt;&lt;br&gt;左右两图之间的失衡可能意味着对压力的暂时反应、恢复过程或疾病初起。右图中问题扇区较多，提示意识层面的问题；左图中较多，则提示潜意识层面的问题。&lt;br&gt;&lt;br&gt;HS 参数（综合面积）等于该图的平均值：&lt;ul&gt;&lt;li&gt;&lt;i&gt;综合面积很低&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;综合面积低&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;综合面积正常&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;综合面积高&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;综合面积很高&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>各器官和系统的数值基于能量参数（面积 * 强度 * 校正系数）。&lt;br&gt;&lt;br&gt;这些数值与“平衡”和“器官能量”选项卡中的相同。请像面积图一样比较左右两图：失衡可能意味着对压力的暂时反应、恢复过程、疾病初起，或意识层面（右）或潜意识层面（左）的问题。找出最高和最低的器官，并在比较模式下比较多次扫描。&lt;br&gt;&lt;br&gt;“显示面积图”按钮会将两张图叠加显示，以便找出最大和最小（或负的）差距。&lt;br&gt;&lt;br&gt;能量储备百分比尚处于试验阶段，暂无正常范围。</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>在双手上都有扇区的器官和系统列表。&lt;br&gt;&lt;br&gt;暗色柱表示失衡低于 20%（正常），高亮柱表示失衡超过 20%。暂时的失衡是正常的适应：请留意在多次扫描中都失衡的柱（四次扫描中有一次可能只是暂时适应）。失衡超过 40% 时，即使只出现在一次扫描中也有意义（其数值见“器官能量”选项卡）。&lt;br&gt;&lt;br&gt;&lt;i&gt;提示：&lt;/i&gt;最多关注 3 个失衡最严重的器官。</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>全部器官和系统及其对应的能量和平衡水平列表。&lt;br&gt;&lt;br&gt;这些数值与“平衡”选项卡和“能量储备”图中的数值相同，另加各系统的平均值。左侧方块表示能量，右侧方块表示平衡；数值按相同顺序列在名称后的括号中。大多数消化器官只在一只手上有扇区，因此只显示能量。</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>此图取决于出生日期，因为体力、情绪和智力这 3 种生物节律都是从该日期起计算的。&lt;br&gt;&lt;br&gt;档案卡上没有出生日期时，不显示“生物节律”选项卡。每个周期都有各自的波长。您可以选择预测的月份。三个周期同时处于低谷的日子，对此人来说可能比较困难。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>保存音乐</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>（音乐）</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 文件 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>根据此中枢的对齐度生成音乐</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>根据此脉轮的对齐度生成音乐</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>（产品）</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>牙齿</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（能量场）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>无法保存图片：
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>保存能量场</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>（面积图）</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>（能量图）</translation>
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
        <translation>（阴阳）</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>（生物节律）</translation>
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
        <translation>选择保存图片的文件夹</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>以下图片无法保存：
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>（结论）</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;&lt;b&gt;压力指数&lt;/b&gt;由一组 Lumetra 参数计算得出，反映生理压力水平。&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;平静&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;最佳&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;偏高&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;高&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;很高&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;过高&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;能量&lt;/b&gt; – 全身的能量：&lt;ul&gt;&lt;li&gt;&lt;i&gt;低&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;偏低&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;最佳&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;升高&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;高&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;交感/副交感平衡&lt;/b&gt;（10&lt;sup&gt;-2&lt;/sup&gt; 焦耳）– 身体左右两侧的能量差：&lt;ul&gt;&lt;li&gt;&lt;i&gt;最佳&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;中等&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;高&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;恢复力&lt;/b&gt; – 压力后的恢复能力：&lt;ul&gt;&lt;li&gt;&lt;i&gt;最佳&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;低&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;能量储备&lt;/b&gt; – 身体可调用的能量：&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;低水平&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;偏低水平&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;一般水平&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;正常水平&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;高水平&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>能量储备* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>使用个性化音乐需要 Restiva（&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;）</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>合作伙伴产品</translation>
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
        <translation>个人主义者</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>探索者</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>热情者</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>和平者</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>忠诚者</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>挑战者</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;第1型 – 改革者&lt;/b&gt;&lt;br&gt;&lt;br&gt;改革者内心深处渴望做一个善良的人，正直地生活，把不对的事情纠正过来。其核心恐惧是自己堕落、有缺陷或应受责备，因此对自己要求很高，时刻留意自己的冲动。其能量与海底轮中心相关，这里是稳定、安全与扎根的根基：当这一中心稳固时，改革者的理想便立足于坚实的土地，而不必靠无休止的努力来支撑。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;第2型 – 助人者&lt;/b&gt;&lt;br&gt;&lt;br&gt;助人者渴望被爱、被需要，总是以温暖、关注和切实的照顾走近他人。其核心恐惧是不被需要，或者不值得仅仅因为自己本身而被爱，所以可能会用自己付出了多少来衡量自身的价值。其能量与心轮中心相关，这里是爱、慈悲与联结之所：当这一中心在两个方向上都敞开时，给予与接受便同样自然流畅。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;第3型 – 成就者&lt;/b&gt;&lt;br&gt;&lt;br&gt;成就者渴望有价值、受人赞赏、获得成功，拥有设定目标并达成目标的难得天赋。其核心恐惧是离开成就便一文不值，因此可能渐渐把“我是谁”与“我做了什么”混为一谈。其能量与太阳神经丛相关，这里是个人力量、自信与自尊的中心：当这一中心健康时，动力来自真实的自我价值，而不是对认可的需求。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;第4型 – 个人主义者&lt;/b&gt;&lt;br&gt;&lt;br&gt;个人主义者渴望找到真正的自我，过一种充满意义与美的生活。其核心恐惧是自己没有独特的意义，平庸无奇，或者缺少别人似乎都拥有的某样东西。其能量与喉轮中心相关，这里是真实自我表达、沟通与说出真话的中心：当这一中心畅通时，深沉的情感便能化为语言、艺术和坦诚的交谈，而不是被封锁在心里。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;第5型 – 探索者&lt;/b&gt;&lt;br&gt;&lt;br&gt;探索者渴望理解世界，并在其中有能力、能胜任。其核心恐惧是无助、被压垮或被侵扰，因此会小心守护自己的时间、精力和私人空间。其能量与眉心轮中心相关，这里是洞察、感知与内在智慧的中心：当这一中心清明时，敏锐的观察会成熟为可以分享、可以运用的智慧，而不是被保持在安全的距离之外。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;第6型 – 忠诚者&lt;/b&gt;&lt;br&gt;&lt;br&gt;忠诚者渴望安全、支持与指引，对自己信任的人和群体全心投入。其核心恐惧是失去依靠，独自面对一个难以预料的世界，因此总是提前留意可能出错的地方。其能量与海底轮中心相关，体现为基本信任、安全感与保障：当这一根基稳固时，警觉便会放松下来，化为对自己和对生活的平静信心。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;第7型 – 热情者&lt;/b&gt;&lt;br&gt;&lt;br&gt;热情者渴望快乐、满足与自由，以好奇心、幽默感和敏捷而富有创意的头脑迎接生活。其核心恐惧是匮乏、被困住或陷在痛苦之中，因此总给自己留着许多选择，一旦事情变得沉重就转身离开。其能量与脐轮中心相关，这里是愉悦、自发、创造力与情感流动的中心：当这一中心平衡时，喜悦会变得深沉而持久，而不再躁动不安。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;第8型 – 挑战者&lt;/b&gt;&lt;br&gt;&lt;br&gt;挑战者渴望保护自己和自己在乎的人，并牢牢掌握自己的人生。其核心恐惧是受到伤害、被人控制或任人摆布，因此以直接和力量面对世界。其能量与太阳神经丛相关，体现为意志、自主与果敢的能量：当这一中心平衡时，原始的力量会化为稳健而慷慨的领导力，为他人留出空间。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;第9型 – 和平者&lt;/b&gt;&lt;br&gt;&lt;br&gt;和平者渴望内在的稳定与心灵的平静，也渴望与身边的人和世界和谐相处。其核心恐惧是失去与分离，因此倾向于回避冲突，顺从他人的意愿。其能量与顶轮中心相关，这里是合一、超越与灵性平和的中心：当这一中心觉醒时，和平者的平静是鲜活而临在的，而不是让自己对自己沉睡的一种方式。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>当这一类型的能量受阻或过度活跃时，内在的批评者便会占据上风。改革者变得刻板而苛刻，先是对自己，然后是对身边的每一个人，小小的失误都像是失败的证据。愤怒很少公开表露，而是藏在礼貌和自制的背后，往往化为身体的紧张，积聚在下颌、肩膀和腰部。工作变成一张永远改不完的清单，休息显得不配拥有，享受被一再推迟，直到一切都完美为止，而这一天永远不会到来。改革者可能会对别人说教，或坚持只有一种正确的做法，然后在自己的标准背后感到孤独。此时，扎根练习会很有帮助：慢慢散步，赤脚站在大地上，以及包含真正休息的稳定日常作息。允许事情“足够好”就行，在挫败感变硬成为怨恨之前平静地说出来，并像对待朋友那样耐心地对待自己，能让能量安定下来，重新流动。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>当这一类型的能量受阻或过度活跃时，给予便不再自由。助人者开始为了被爱而付出，预先想到每个人的需要，唯独忘了自己的，还会默默记着自己做过的一切。当这份关怀得不到回报或不被注意时，受伤和怨恨便会滋长，有时化为抱怨或温和的施压，有时被咽下去，直到变成精疲力竭。助人者很难说“不”，很难开口求助，也很难接受赞美，自我价值感随着别人的情绪起起落落。胸口可能发紧，呼吸变浅，疲惫不断累积，因为自己的休息总是排在最后。平衡从把一部分注意力转向内在开始：每天留意自己的需要，接受帮助而不急于马上回报，设定温和而清晰的界限。把自己也包括在内的关怀更真诚，也更长久。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>当这一类型的能量受阻或过度活跃时，成就者会把自己等同于成绩和形象。日子被任务、指标和比较填满，内心的问题从“我感觉如何”变成了“我看起来如何”。成就者可能无视一切疲惫的信号继续工作，不按时吃饭睡觉，并让自己去迎合一切似乎能赢得认可的东西，直到与自己真实的感受和愿望失去联系。停下来可能让人感到威胁，于是休息被当作浪费时间，成功带来的满足也比预想的少。好胜心可能把人推开。太阳神经丛受阻也可能表现为相反的样子：缺乏自信、拖延，害怕被人看见。有意放慢节奏，每周留出一些没有目标的时间，经常问问自己真正想要什么，而不是什么能给人留下深刻印象，都会有所帮助。因为自己是谁而被珍视，而不是因为取得了什么，这会重新点燃内在之火。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>当这一类型的能量受阻或过度活跃时，个人主义者会转向内心，沉浸在自己的情绪之中。可能会觉得自己不被理解、与所有人都不同，渴望那些似乎缺失的东西，并拿自己的生活与别人的生活相比。情感被反复回味而不是被表达出来，日常事务在内心的戏剧面前显得平淡乏味。喉咙可能发紧，话说不出来，或者突然以戏剧化的方式爆发出来。退缩能保护自己不受伤害，却也加深了孤独与忧郁，创作也可能停滞，因为没有什么感觉足够真实。平衡通过简单、坦诚的表达回归：直白地说出自己的感受，写作、唱歌或哼歌，每天创作一点小东西而不去评判它。温和的日常习惯和亲近自然的时光，能帮助这颗心在平凡的生活中重新找到家的感觉。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>当这一类型的能量受阻或过度活跃时，探索者会退回到头脑之中。收集信息、分析、做准备，却迟迟不肯行动，仿佛永远都不可能知道得足够多而可以开始。时间、精力和情感都被定量分配，与人接触可能像是在消耗有限的储备。探索者可能变得疏离或隐秘，与身体失去联系，忘了按时吃饭、活动或睡觉。思绪在深夜里不停打转，头脑沉重，身体的其余部分却仿佛很遥远。眉心轮中心负荷过重时，洞察会变成想得太多；受阻时，内在的方向感则变得模糊。有帮助的做法务实而具体，从身体入手：规律运动，定时吃简单的饭菜，安排不看屏幕的安静时段，并在一个想法还没完全成形时就与信任的人分享。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>当这一类型的能量受阻或过度活跃时，忠诚者的警觉会变成焦虑。总是设想可能出什么差错，检查了又检查，在规则、权威或他人身上寻找确定性，随后却又对它们产生怀疑。信任与猜疑快速交替，可能今天还紧紧依靠某种支持，明天就起来反抗它。决定一再拖延，头脑不停地寻求一个始终不会真正到来的保证。身体处于戒备状态：腹部紧绷，睡眠很浅，双腿可能躁动不安，仿佛脚下的地面并不稳固。这种持续的担忧会让本人和身边的人都感到疲惫。平衡从身体和当下开始：缓慢地呼吸到腹部，感受双脚踩在地面上，保持可预期的日常节律。凭自己的判断做出一些小决定，并留意事情有多少次其实结果很好，能一步一步重建信任。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>当这一类型的能量受阻或过度活跃时，热情者会从一种体验奔向另一种体验。计划越来越多，注意力四处分散，一旦出现更刺激的东西，手头的项目就被放下。用不断的刺激来回避无聊和悲伤：更多活动，更多娱乐，更多对未来的计划。在欢快的表面之下，躁动在滋长，各种承诺都可能像是陷阱。身体可能既过度兴奋又疲惫不堪，睡眠不规律，最初的疲劳信号被忽视。而当脐轮中心受阻时，喜悦和创造力会变得平淡，生活显得乏味。平衡来自于与一件事相处足够久，直到完整地感受它：把开始的事情做完，允许自己拥有安静的夜晚，觉察情绪而不逃避，慢慢品味简单的快乐。带来所寻求的满足的，是深度，而不是数量。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>当这一类型的能量受阻或过度活跃时，挑战者的力量会变成控制。更用力地推进，很快就与人对抗，难以接受任何限制，无论是别人设定的，还是自己身体设定的。怒火一点就着，脆弱藏在强硬的背后，于是身边的人可能感到被压制，而不是被保护。挑战者可能揽下太多事情，无视疲惫，把休息视为软弱，生活在随时准备战斗的状态中。过度可能表现在工作、饮食或其他习惯上，仿佛只有强烈才能让自己感到活着。而当意志受阻时，会感到无能为力，未被使用的能量便化为烦躁。当力量被有意识地运用时，平衡便会回来：在反应之前先停一停，把强烈的能量投入到体育活动中，并允许信任的人看到自己柔软的感受、给予帮助。以保护代替支配，能让力量背后那颗慷慨的心重新焕发。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>当这一类型的能量受阻时，和平者会对自己沉睡过去。通过附和来回避冲突，推迟自己的优先事项，用例行公事或琐碎的消遣填满一天，而不是去做真正重要的事。可能与自己的愿望、观点乃至愤怒失去联系，而这份愤怒随后会以无声的固执表现出来。惰性随之而来：身体沉重，很难开始做事，时间在缺乏方向感中流逝。外在的平静掩盖着内心的麻木，人际关系虽然愉快却有距离。当能量过度活跃时，则可能飘进梦想和抽象的观念里，远离身体和日常生活。平衡从小而具体的步骤开始：每天说出一个个人愿望并付诸行动，规律地活动身体，为一天保持简单的结构，遇到不合适的事情时说“不”。真正的平和也包括自己。</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>处于平衡时，改革者睿智、公正，富有判断力。高标准依然存在，但会以耐心和幽默来持守，错误被视为学习的一部分，而不是失败。改革者从平静的使命感出发行事，做正确的事却不需要证明自己正确，也能接受人和事可以不完美却依然很好。其存在稳定而扎实，别人觉得可以依靠。曾经用于批评的能量化为务实的服务：改进能改进的，放下其余的，以身作则而不是靠纠正来激励他人。休息与享受在一天之中找到了自然的位置。</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>处于平衡时，助人者的爱是无条件的。付出是因为愿意，而不是因为需要回报，也能以同样开放的心态接受关怀、帮助和赞赏。了解并照顾自己的需要，因此温暖是稳定的，而不会让自己耗尽。同理心十分准确：给予对方真正需要的，有时这意味着退后一步，相信对方能找到自己的路。身边的关系变得更加自由、更加真诚。心轮中心在两个方向上都敞开，慈悲既自然地流向他人，也同样自然地流向自己，这让善意拥有一种安静而持久的力量。</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>处于平衡时，成就者真实、自信，真正能够鼓舞人心。依然享受目标和成就，但会依照自己的价值观来选择，不再需要靠它们证明自己的价值。可以毫无愧疚地休息，坦然承认不确定，并像为自己高兴一样真诚地为他人的成功喝彩。精力、自信和实干能力投入到有意义的项目中，高效是为了服务于人，而不是为了形象。别人会因这份榜样而受到鼓舞、不断成长。太阳神经丛温暖而稳定：自尊建立在“我是谁”之上，动力来自安静的内在之火，而不是被人仰慕的需要。</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>处于平衡时，个人主义者富有创造力，情感真诚，极具人情味。熟悉自己的感受，能够清晰而温和地表达出来，而不被它们卷走。不再寻找缺失的东西，而是在平凡的生活和自己的经历中发现意义与美，包括那些痛苦的部分。敏感成为一种天赋：能理解他人的情绪，帮助他们感到被看见。简单地说出自己的真话，用心倾听，把内心生活化为艺术或对话。喉轮中心畅通无阻，身份认同建立在真实之上，而不是建立在与众不同之上。</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>处于平衡时，探索者敏锐、头脑清晰，富有远见。好奇心和深度专注的能力带来真正的理解，也乐于以他人能用得上的方式分享所知。感到自己有足够的能力投入这个世界，并相信自己的精力会得到更新。与身体和他人保持联系，参与生活而不只是旁观，并依据自己的洞见采取行动。平静、客观的视角帮助他人更清楚地看待各种情况。眉心轮中心开放而宁静：知识化为智慧，内在的觉知以简单、稳定的信心引导决定。</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>处于平衡时，忠诚者勇敢、值得信赖而温暖。已经在自己内心找到一个安稳的位置，因此能信任自己的判断，同时对好的建议保持开放。预见问题的天赋化为务实的智慧：合理地做好准备，然后放下担忧。对自己所信任的人和事业全心投入，在身边营造合作、安全与归属感。怀疑不再使其裹足不前；即使并非一切都确定，也能采取行动。海底轮中心稳固踏实，身体放松而警醒，忠诚是自由地给予的，而不是出于害怕被独自留下。</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>处于平衡时，热情者喜悦、感恩，深深地活在当下。好奇心和创造力依然在，但变得专注：能够停留在一种体验、一个人或一个项目上，并在其中发现丰富。接受生活中也有艰难的情绪，能够穿越它们而不逃开，这让快乐变得真实而持久。众多想法化为具体的成果，乐观感染着身边的人。充分享受简单的快乐，也知道适可而止。脐轮中心流动自如：自发与玩心由稳定来平衡，满足感发自内心。</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>处于平衡时，挑战者慷慨、有保护力，心胸宽广。强大的力量被节制地运用，并用于他人的福祉：为无法保护自己的人挺身而出，创造让人们能够成长的空间。足够自信，可以展示自己柔软的一面，承认错误，并在合适的时候让别人来带领。直率而坦诚，却不严厉，其存在给人带来安全感。尊重自己身体的极限，需要时便休息。意志与心灵协同合作：自主与果敢的能量服务于更大的目标，领导力既有力量又不失温和。</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>处于平衡时，和平者安详、临在，对自己的人生完全清醒。平和不再靠回避冲突换取；能够平静地坚持自己的立场，同时真正敞开地倾听他人。知道自己想要什么，以稳定的能量付诸行动，同时保持耐心与包容。人们在其身边感到自在，而且天生善于把不同的观点汇聚到一起。与身体、与他人、与比自己更宏大的事物相连。顶轮中心敞开，平静是鲜活的：合一与灵性的平和在日常生活中就能感受到，而不只是在安静的时刻。</translation>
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
        <translation>相对单位</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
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
        <translation>创建时间（时长）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>最近的扫描</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>发送...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>发送给用户</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>按日期筛选</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>按类型筛选</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>剪切以粘贴到其他档案卡</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>粘贴测量</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>输入以搜索...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>输入文本...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>请输入要接收测量的 %1 用户的登录名。</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>发送测量出错。</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> 该测量已发送过。</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> 登录名无效。</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>测量已发送。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>删除测量？</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>以下测量尚未下载，已略过：%1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>加载测量文件出错。</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>下载的文件已损坏。</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>能量扫描</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>来自用户</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>收到的扫描</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>前后对比</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>冥想扫描</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>返回值无效。</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>导出选项</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>扇区</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅图像</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>请至少选择一个参数和一个扇区</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>正在加载图像...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>调整图像大小...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>复制图像到剪贴板</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>选择图像</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 图像 (*.jpg *jpeg)
PNG 图像 (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>全部标为已读</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>整幅图像</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>右眼</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>右耳、鼻、上颌窦</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>颌、牙齿右侧</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲状腺、咽喉、喉、气管</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>颌、牙齿左侧</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上颌窦</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大脑区（皮层）</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊柱 – 颈段</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊柱 – 胸段</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 – 腰段</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>骶骨、前列腺</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>骶骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盆区、前列腺</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆区</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲肠</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>阑尾</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>升结肠</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>横结肠</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸区、呼吸系统</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系统</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>胆囊</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝脏</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右肾</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系统</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大脑区（血管）</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>垂体</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>胰腺</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>肾上腺</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系统</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾脏</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神经系统</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下丘脑</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指肠</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>回肠</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系统</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系统</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心脏</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>降结肠</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>乙状结肠</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直肠、前列腺</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直肠</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左肾</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹区</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>左心</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空肠</translation>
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
        <translation>编辑图像</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>移除手指图像</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>扇区</translation>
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
        <translation>面积 (C)</translation>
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
        <translation>面积</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>内部面积</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>内部噪声 (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>标准化面积</translation>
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
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外轮廓面积</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>噪声水平</translation>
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
        <translation>终止角</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面积 (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>内部面积</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>内部噪声 (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>标准化面积</translation>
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
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外轮廓面积</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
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
        <translation>起始轮廓索引</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>终止轮廓索引</translation>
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
        <translation>右无名指</translation>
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
        <translation>左无名指</translation>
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
        <translation>右手无名指</translation>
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
        <translation>左手无名指</translation>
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
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>无图像</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>报告选项</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>关于 Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量图</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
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
        <translation>说明</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>牙齿</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>阴阳经络</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>器官和系统的功能状态</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>图像预览</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>无图像</translation>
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
        <translation>像素数</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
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
        <translation>距离</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>内轮廓</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>外轮廓</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>辉光宽度</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>返回值无效</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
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
        <translation>颜色</translation>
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
        <translation>无标签</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空标签</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>编辑标签...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>标签 [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>删除标签？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>请输入标签</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>标签间隔</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>体力活动</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>营养</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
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
        <translation>激素活动</translation>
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
        <translation>这一方面与腰部、骨盆区域和下丹田（重心）的状态直接相关。由于我们许多人白天久坐、缺乏运动，脊柱往往受影响最大。</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>饮食习惯有三个主要方面：食物的质量、摄入的数量以及每餐的时间。兼顾这三点，可以提高生活质量。这里我们考察参与消化以及过滤所摄入食物和液体的器官。</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>由于我们大量时间待在室内，呼吸的是“死”空气，并暴露于过量的电磁场，有时还有放射性和其他有毒物质。这里我们考察呼吸系统以及系统中的整体“噪声”。</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>持续的压力、加快的生活节奏和过量的信息摄入，会影响我们的能量、压力和平衡水平，也会影响神经系统的功能。这里也考虑心理平衡。</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>当今的睡眠严重受到蓝光、电灯以及过度使用电脑和智能手机的干扰。睡眠规律失衡时，大脑和眼睛受影响最大。</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>激素控制着身体的许多过程并调节能量水平。性生活过度、内分泌紊乱以及许多其他因素都可能耗竭激素能量。</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>生活方式领域</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;增强身体活力 &amp;amp; 运动的整体生活方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;让运动成为您每天的祈祷。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;日常运动：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;每天步行：&lt;/b&gt;以平稳的步伐走30到45分钟，最好在户外、在日光下。&lt;/li&gt;&lt;li&gt;&lt;b&gt;打断久坐：&lt;/b&gt;每隔45到60分钟站起来，转动肩膀，伸展背部。&lt;/li&gt;&lt;li&gt;&lt;b&gt;抓住每个机会：&lt;/b&gt;走楼梯，短距离步行或骑自行车，自己拎购物袋。&lt;/li&gt;&lt;li&gt;&lt;b&gt;快乐地活动：&lt;/b&gt;跳舞、游泳或和孩子玩耍也都算运动。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;治疗性练习：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;晨间活动：&lt;/b&gt;花十分钟轻柔地拉伸腰部、髋部和脊柱。&lt;/li&gt;&lt;li&gt;&lt;b&gt;核心力量：&lt;/b&gt;简短而规律的平板支撑或臀桥练习能支撑骨盆和腰部。&lt;/li&gt;&lt;li&gt;&lt;b&gt;慢练：&lt;/b&gt;瑜伽、太极或气功能增强力量与平衡，加深对下丹田的觉知。&lt;/li&gt;&lt;li&gt;&lt;b&gt;平衡练习：&lt;/b&gt;刷牙时单腿站立。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;其他建议：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;先热身：&lt;/b&gt;任何用力之前先活动关节，结束后做放松整理。&lt;/li&gt;&lt;li&gt;&lt;b&gt;好好休息：&lt;/b&gt;肌肉在两次练习之间变得更强壮，所以要安排较轻松的日子，并保证充足睡眠。&lt;/li&gt;&lt;li&gt;&lt;b&gt;坐姿正确：&lt;/b&gt;双脚平放在地面上，髋部略高于膝盖，屏幕与视线齐平。&lt;/li&gt;&lt;li&gt;&lt;b&gt;倾听身体：&lt;/b&gt;不适是提醒您放慢速度，而不是硬撑下去的信号。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;点燃消化之火 &amp;amp; 营养和谐的整体生活方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;吃什么、何时吃、怎么吃，能把食物变成纯粹的能量。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;进餐时间（随太阳而食！）：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;温暖的开始：&lt;/b&gt;醒来后两小时内吃一顿清淡、温热的早餐。&lt;/li&gt;&lt;li&gt;&lt;b&gt;正餐在中午：&lt;/b&gt;太阳最高时，消化力也最强。&lt;/li&gt;&lt;li&gt;&lt;b&gt;清淡晚餐：&lt;/b&gt;早点吃，吃得简单，并在睡前约三小时吃完。&lt;/li&gt;&lt;li&gt;&lt;b&gt;定时进餐：&lt;/b&gt;每天在差不多的时间吃饭，避免不停地吃零食。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;黄金法则：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;新鲜完整：&lt;/b&gt;优先选择应季、自己烹制的食物，多吃蔬菜、全谷物和豆类。&lt;/li&gt;&lt;li&gt;&lt;b&gt;适量：&lt;/b&gt;感到大约七八分饱时就停下。&lt;/li&gt;&lt;li&gt;&lt;b&gt;安静进食：&lt;/b&gt;坐下来，细嚼慢咽，别把屏幕带上餐桌，专心对待每一餐。&lt;/li&gt;&lt;li&gt;&lt;b&gt;两餐之间喝水：&lt;/b&gt;水主要在两餐之间喝，而不是随餐大量饮用。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;助消化：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;温水：&lt;/b&gt;早晨一杯温水能温和地唤醒消化。&lt;/li&gt;&lt;li&gt;&lt;b&gt;厨房香料：&lt;/b&gt;姜、孜然、茴香和芫荽能助长消化之火。&lt;/li&gt;&lt;li&gt;&lt;b&gt;饭后散步：&lt;/b&gt;餐后轻松走上十分钟，有助于消化，让身体保持轻盈。&lt;/li&gt;&lt;li&gt;&lt;b&gt;清淡的傍晚：&lt;/b&gt;一天中较晚的时候少吃油腻、油炸和过甜的食物。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;与居住环境和谐共处的整体生活方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;您周围的环境塑造着您的康复。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;接地 &amp;amp; 亲近大地：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;赤脚时间：&lt;/b&gt;只要有机会，就在草地、沙滩或泥土上走几分钟。&lt;/li&gt;&lt;li&gt;&lt;b&gt;户外休息：&lt;/b&gt;每天到户外去几次，哪怕只是片刻。&lt;/li&gt;&lt;li&gt;&lt;b&gt;绿色时光：&lt;/b&gt;每周至少在公园、森林或水边度过两小时。&lt;/li&gt;&lt;li&gt;&lt;b&gt;正念行走：&lt;/b&gt;散步时，留意脚下的地面和皮肤上的空气。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;自然元素：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;新鲜空气：&lt;/b&gt;每天早晚把窗户大开几分钟。&lt;/li&gt;&lt;li&gt;&lt;b&gt;植物：&lt;/b&gt;绿色植物能让室内空气更清新，也让房间的氛围更柔和。&lt;/li&gt;&lt;li&gt;&lt;b&gt;天然材料：&lt;/b&gt;尽量选择木材、棉、亚麻和羊毛。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;居住空间：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;减少设备：&lt;/b&gt;手机和电子产品不要放在卧室，夜间关闭无线网络。&lt;/li&gt;&lt;li&gt;&lt;b&gt;日光：&lt;/b&gt;白天拉开窗帘，如有可能，在窗边工作。&lt;/li&gt;&lt;li&gt;&lt;b&gt;整洁空间：&lt;/b&gt;整齐、不杂乱的房间能让头脑平静。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;水疗：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;洁净的水：&lt;/b&gt;全天少量多次地喝过滤水，常温或温热均可。&lt;/li&gt;&lt;li&gt;&lt;b&gt;冷热交替淋浴：&lt;/b&gt;淋浴结束时用凉水冲半分钟。&lt;/li&gt;&lt;li&gt;&lt;b&gt;天然水域：&lt;/b&gt;有机会就去湖泊、河流或海边游泳或散步。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;增强头脑清晰 &amp;amp; 情绪平衡的整体生活方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;内心的平静是其他所有健康支柱的基础。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;呼吸 &amp;amp; 心智练习：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;缓慢呼吸：&lt;/b&gt;每天两次，每次五分钟平静的腹式呼吸，呼气要长一些。&lt;/li&gt;&lt;li&gt;&lt;b&gt;冥想：&lt;/b&gt;每天早晨安静地坐十分钟，能安定神经系统。&lt;/li&gt;&lt;li&gt;&lt;b&gt;暂停点：&lt;/b&gt;在用餐、打电话和开会之前，做三次有意识的呼吸。&lt;/li&gt;&lt;li&gt;&lt;b&gt;身体扫描：&lt;/b&gt;睡前让注意力从头到脚慢慢移动，释放紧张。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;正念生活：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;信息节食：&lt;/b&gt;为新闻和社交媒体设定固定时间，每天的第一个小时和最后一个小时不碰它们。&lt;/li&gt;&lt;li&gt;&lt;b&gt;一次只做一件事：&lt;/b&gt;做完一项任务再开始下一项。&lt;/li&gt;&lt;li&gt;&lt;b&gt;自然：&lt;/b&gt;户外时光，哪怕只是在公园里短短散个步，也能恢复注意力、缓解紧张。&lt;/li&gt;&lt;li&gt;&lt;b&gt;真正的休息：&lt;/b&gt;每九十分钟离开屏幕短暂休息一下。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;情绪排毒：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;写日记：&lt;/b&gt;花几分钟写下让您心里沉重的事，然后合上本子，让它暂且放下。&lt;/li&gt;&lt;li&gt;&lt;b&gt;联结：&lt;/b&gt;经常与您信任的人交谈，需要时请他们支持。&lt;/li&gt;&lt;li&gt;&lt;b&gt;创造性释放：&lt;/b&gt;音乐、绘画或舞蹈能让情绪流动起来。&lt;/li&gt;&lt;li&gt;&lt;b&gt;感恩：&lt;/b&gt;每天结束时记下三件好事，无论多么微小。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;恢复深度、修复性睡眠的整体生活方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;睡眠是您与生俱来的疗愈系统。请尊重它的节律。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;最佳时间：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;早睡：&lt;/b&gt;晚上10点到11点之间上床，此时身体会自然地放松下来。&lt;/li&gt;&lt;li&gt;&lt;b&gt;固定节律：&lt;/b&gt;每天同一时间起床，周末也不例外。&lt;/li&gt;&lt;li&gt;&lt;b&gt;晨光：&lt;/b&gt;醒来后尽快让脸沐浴日光，以校准体内的生物钟。&lt;/li&gt;&lt;li&gt;&lt;b&gt;放松的一小时：&lt;/b&gt;把晚上的最后一小时当作通往休息的缓慢、安静的过渡。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;睡前仪式：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;关闭屏幕：&lt;/b&gt;睡前一小时放下手机和电脑，把灯光调暗。&lt;/li&gt;&lt;li&gt;&lt;b&gt;凉爽、黑暗的房间：&lt;/b&gt;让卧室安静、黑暗、略微凉爽且通风良好，只用来睡觉，不用来工作。&lt;/li&gt;&lt;li&gt;&lt;b&gt;安静的夜晚：&lt;/b&gt;一杯温热的花草茶、轻松的阅读、轻柔的拉伸或温水泡脚。&lt;/li&gt;&lt;li&gt;&lt;b&gt;放下这一天：&lt;/b&gt;睡前把明天的任务写在纸上，让头脑得以休息。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;额外建议：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;短暂午睡：&lt;/b&gt;白天小睡不超过20分钟，并在下午3点之前。&lt;/li&gt;&lt;li&gt;&lt;b&gt;早吃、清淡的晚餐：&lt;/b&gt;至少在睡前三小时吃完，中午之后避免喝咖啡。&lt;/li&gt;&lt;li&gt;&lt;b&gt;白天活动：&lt;/b&gt;白天多运动、多呼吸新鲜空气，晚上更容易入睡。&lt;/li&gt;&lt;li&gt;&lt;b&gt;床上呼吸：&lt;/b&gt;缓慢、均匀的呼吸，配合更长的呼气，帮助身体转入休息状态。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;平衡激素 &amp;amp; 内在节律的整体生活方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;激素和谐是您活力背后沉默的建筑师。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;与节律同步：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;规律的日子：&lt;/b&gt;固定的用餐、活动和睡眠时间能让内在节律保持稳定。&lt;/li&gt;&lt;li&gt;&lt;b&gt;减轻压力：&lt;/b&gt;每天安排一点恢复时间，因为持续的压力会扰乱整个激素平衡。&lt;/li&gt;&lt;li&gt;&lt;b&gt;光明与黑暗：&lt;/b&gt;早晨的日光和昏暗的夜晚有助于维持自然的周期。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;运动 &amp;amp; 监测：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;适度运动：&lt;/b&gt;规律而愉快的活动，而不是耗尽精力的高强度训练。&lt;/li&gt;&lt;li&gt;&lt;b&gt;力量与拉伸：&lt;/b&gt;把肌肉训练与瑜伽等舒缓的练习结合起来。&lt;/li&gt;&lt;li&gt;&lt;b&gt;定期检查：&lt;/b&gt;定期请医生检查您的各项指标，尤其是当您注意到精力或周期发生变化时。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;补充剂 &amp;amp; 辅助：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;天然食物优先：&lt;/b&gt;从多样化的饮食中获取健康脂肪、矿物质和维生素。&lt;/li&gt;&lt;li&gt;&lt;b&gt;种子与绿叶菜：&lt;/b&gt;亚麻籽、南瓜籽、芝麻和绿叶蔬菜能丰富日常饮食。&lt;/li&gt;&lt;li&gt;&lt;b&gt;服用前先咨询：&lt;/b&gt;任何补充剂都请先与合格的专业人士商量。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;性激素 &amp;amp; 生殖激素支持：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;适度：&lt;/b&gt;尊重身体对休息与恢复的需要。&lt;/li&gt;&lt;li&gt;&lt;b&gt;温暖：&lt;/b&gt;注意腰部和骨盆保暖，尤其是在寒冷的季节。&lt;/li&gt;&lt;li&gt;&lt;b&gt;亲密：&lt;/b&gt;关爱与情感上的亲密能滋养激素能量。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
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
        <translation>无法启动网页浏览器来打开此页面。请自行打开以下地址：</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>打开页面</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>记住我</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>无需连接？</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>离线工作</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>删除我的账户</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>此版本不支持离线扫描。</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>无法在此计算机上记住您的密码：没有可安全保存密码的密钥环服务。只会记住您的登录名。</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>此版本不提供设备配置。</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>无法初始化数据源。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>登录名或密码无效。请重试。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>您使用的 %1 软件版本过旧。请更新 %1。</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>服务器拒绝登录（错误代码 %1）。</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>服务器应答无效。</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>手动刻度</translation>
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
        <translation>打开文件...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1 文件 (*.kvx);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>请停止测量。</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>正在上传，无法关闭。</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>正在保存调试信息</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>请耐心等待，这可能需要一点时间。</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全面扫描</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力扫描</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>我的账户</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>保存调试信息...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>单指</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>上传离线测量</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>已录制的视频</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>跟踪器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>查看调试信息...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>调试设备</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1 有新版本可用（&lt;b&gt;%2&lt;/b&gt;）。是否立即下载并安装？</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>正在发送测量，无法关闭。</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>全部打印</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>增大 X 轴比例</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>减小 X 轴比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到开头</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到结尾</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>保存所选内容</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>将所选内容保存到新文件</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>增大 Y 轴比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>减小 Y 轴比例</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>打印所选内容</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>剪切所选内容？</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>文件已修改。
是否保存更改？</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>无法保存更改。窗口将保持打开，以免更改丢失。</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>在影响区域和背景区域的开头和结尾放置标签。计算后将评估这些区域之间的统计差异。使用鼠标右键添加标签。</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>增大 X 轴比例</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>减小 X 轴比例</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>增大 Y 轴比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>减小 Y 轴比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到开头</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到结尾</translation>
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
        <translation>点数</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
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
        <translation>Student t 检验</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney U 检验</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>环境活动水平</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>相对单位</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>低活性 / 地质致病性压力</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>不宜使用</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>急剧减缓，消耗能量</translation>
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
        <translation>减缓新陈代谢，使人平静</translation>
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
        <translation>睡眠、恢复能量、休闲</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>维持正常功能活动</translation>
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
        <translation>工作、体育活动</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>激活新陈代谢</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>过度活跃</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>过度激活，迅速耗竭</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>压力水平的无序变化</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>环境类型</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>对人的影响</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>环境活性水平，相对单位</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>全部打印</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>增大 X 轴比例</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>减小 X 轴比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到开头</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到结尾</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>保存所选内容</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>将所选内容保存到新文件</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>增大 Y 轴比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>减小 Y 轴比例</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>打印所选内容</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云图</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>剪切所选内容？</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>文件已修改。
是否保存更改？</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>无法保存更改。窗口将保持打开，以免更改丢失。</translation>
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
        <translation>面积</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>相对单位</translation>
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
        <translation>面积偏差</translation>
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
        <translation>时间</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>中间面积</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>个人自我实现的水平。</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>此人自信，无需向任何人证明什么，专注于实现目标。</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>此人需要向社会或亲近的人展示或证明自己。</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>此人非常在意他人如何看待自己，或因生活变化而惊慌失措。</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>此人情绪低落或极度疲惫，已不在乎任何人怎么看待自己。</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>需要在社会领域中展现自己作为专家或领导者的能力。</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>需要向自己或亲近的人证明某些事情。</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>社会自我认知的稳定性，社会环境的舒适度。</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>此人放松，信任生活，对周围的舒适程度感到满意。</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>此人有几项同等重要的任务，且对成功没有把握。</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>此人因失去安全感或生活的重大变化而处于压力之下。</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>此人疲惫不堪，没有力气改善自己的舒适度或人际关系。</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>需要积极、友好的外部氛围来工作或创作。</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>需要让自己和所爱的人感到舒适，需要独处或身体接触。</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>情境控制。</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>此人内心平静，不需要控制，或在控制某个具体情境。</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>同时发生的变化太多，事件的随机性很高。</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>此人因非理性的恐惧或无法控制的不利事件而惊慌。</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>此人疲惫，可能心理情绪耗竭，无法进行情境控制。</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>需要在社会中进行管理和控制。</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>需要在家庭中进行管理和控制。</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>情绪不稳定性。</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>此人对情感交流感到满足，注意力集中在某个具体对象上。</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>此人性格灵活多变，或同时有几个需要投入情感的对象。</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>严重压力、惊慌、心理情绪状态不稳定。</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>此人疲惫、情绪低落，不表露情感，也不寻求支持。</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>从事关爱他人的职业，或怀有普爱众人的理念。</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>有特定的亲近之人，此人对他们倾注全部情感，并期待对方回报以温暖。</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>沟通意愿。</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>此人处于和谐状态：没有沟通的需要，但也不拒绝沟通。</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>沟通需要与缺乏沟通准备之间存在冲突，或缺乏沟通。</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>沟通需要与缺乏沟通准备之间存在强烈冲突，导致惊慌。</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>此人非常疲惫，可能心理情绪耗竭，没有准备好沟通。</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>需要与社会沟通。</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>只需要与亲近的人沟通，或只就一个话题沟通。</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>意识与潜意识的平衡。</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>此人平静，没有焦虑，也没有待做的人生重大决定。</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>此人因不确定的危险或许多令人不安的事物而焦虑。</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>此人容易惊恐发作，焦虑状态不稳定。</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>对某一对象的非理性恐惧，或在缺乏必要信息的情况下被迫做出决定。</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>在社会或工作中的不确定情况下预判事态发展。</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>在个人目标的不确定情况下预判事态发展，或对亲近之人的直觉感应。</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>智力专注水平。</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>此人专注于一项需要智力集中的任务。</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>此人天性灵活多变，或同时有几项同等的智力任务。</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>此人因压力、疾病或某些物质而注意力涣散、心不在焉。</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>此人非常疲惫，无法进行智力活动。</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>需要为工作或对社会重要的目的而集中智力完成任务。</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>需要为个人目的集中智力完成任务，或此人为某项使命而兴奋。</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>稳定的心理动力：和谐、稳定的状态；此人专注于一个目标。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>灵活的心理动力：此人同时忙于许多任务或情感上重要的对象。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>不稳定的心理动力：易变性高、神经系统较弱、动机不断跳转。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>多动和强烈的情绪兴奋。需要高强度的体力活动。</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>此人很容易振作起来并付诸行动。</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>此人抑制程度很高：冥想状态、深度专注或严重疲劳。需要适度活动。</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>此人倾向于久坐、专注的工作。</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>兴奋与抑制过程处于平衡。</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>心理动力水平</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神经动力学特征</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>兴奋过程占优</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>抑制过程占优</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>正在准备结果</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>请耐心等待，这可能需要一点时间。</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>正在重新计算手指</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>校准数据不存在或已过期。请进行校准。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全面扫描</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>将&lt;b&gt;右手拇指 (1R)&lt;/b&gt; 放在电极上。&lt;br /&gt;&lt;br /&gt;然后按&lt;b&gt;扫描&lt;/b&gt;按钮。</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力扫描</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>将&lt;b&gt;右手拇指&lt;/b&gt;放在设备镜头上，然后按空格键或点击&lt;b&gt;扫描&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>单指</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>将物品放在设备镜头上，然后按空格键或点击&lt;b&gt;扫描&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>请选择要扫描的手指</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>连续扫描</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>自动清理</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>椭圆上移</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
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
        <translation>扫描完成。请点击&lt;b&gt;分析&lt;/b&gt;提交。</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>请等待 %1 秒...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>将&lt;b&gt;%1&lt;/b&gt;放在设备镜头上，然后按空格键或点击&lt;b&gt;扫描&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>数据计算出错。请重试。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>移除手指图像？</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>选择包含手指图像的文件夹</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>更改当前手指并重新计算？</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅图像</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>图像 %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;请稍候。正在评估背景。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>离线模式下无法计算和显示。请离线进行 Sattrel 扫描，然后登录 %1 软件查看结果。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>停止测量？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>请输入标签</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>校准失败！</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>请检查金属圆柱的位置以及校准线两端的接触，然后重试。如果再次出现此消息，请联系您的经销商。</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>请取出金属圆柱，给玻璃电极周围通风，然后将金属圆柱放回。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一周期将在 %n 秒后开始</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>无图像</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>校准完成。</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>设备已重置。</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>找不到您的 %1 设备！</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>请现在将设备连接到计算机。</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>风扇</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>风扇 (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>尚未记录任何内容：现在停止的记录不会保留。要停止测量吗？</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>将金属圆柱放到设备的镜头窗口上，然后点击&lt;b&gt;开始&lt;/b&gt;。校准前请用干布擦净玻璃表面。</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>图像预览</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>新测量</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>离线模式</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. 输入人员或环境名称：</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>请按照账户中的信息，准确输入现有用户的姓名、出生日期和性别。如果在“离线工作”字段中输入的是新用户的信息，下次登录时将自动创建新的档案。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>开始输入文本...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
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
        <translation>2. 选择扫描类型：</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全面扫描</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力扫描</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>单指扫描</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>导入旧数据</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>扫描已保存。要查看结果，请登录软件并点击&lt;b&gt;上传&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>请停止测量。</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>保存全部图片</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅图像</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>图像 %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（参数）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>（统计）</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>选择保存图片的文件夹</translation>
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
        <translation>统计</translation>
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
        <translation>心血管系统</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心脏</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>结肠 – 降</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>结肠 – 乙状</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直肠</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲肠</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>结肠 – 升</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>结肠 – 横</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指肠</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>回肠</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空肠</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>胰腺</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝脏</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>胆囊</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>垂体</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>肾上腺</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊柱 – 颈段</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊柱 – 胸段</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 – 腰段</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>骶骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆区</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系统</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>肾脏</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>耳、鼻、上颌窦</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>咽喉、喉、气管</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>阑尾</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大脑区（血管）</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系统</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>胸区</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下丘脑</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神经系统</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系统</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾脏</translation>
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
        <translation>颌、牙齿</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大脑区（皮层）</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹区</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>眼睛</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>前列腺</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>泌尿生殖系统（左）</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>泌尿生殖系统（右）</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左肾</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右肾</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>呼吸系统（左）</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>呼吸系统（右）</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>胸区（左）</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>胸区（右）</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>头部</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>内分泌系统</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>肌肉骨骼系统</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>消化系统</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>心之阴</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺之阴</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝之阴</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾之阴</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>肾之阴</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包之阴</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小肠之阳</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大肠之阳</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>胆之阳</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃之阳</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦之阳</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱之阳</translation>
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
        <translation>第一切牙（右上中切牙）</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>第二切牙（右上侧切牙）</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>尖牙（右上）</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>第一前磨牙（右上）</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>第二前磨牙（右上）</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>第一磨牙（右上）</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>第二磨牙（右上）</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>第三磨牙（智齿）</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>第一切牙（左上中切牙）</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>第一切牙（左上侧切牙）</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>尖牙</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>第一前磨牙（左上）</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>第二前磨牙（左上）</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>第一磨牙（左上）</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>第二磨牙（左上）</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>切牙（左下中切牙）</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>切牙（左下侧切牙）</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>尖牙（左下）</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>第一前磨牙（左下）</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>第二前磨牙（左下）</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>第一磨牙（左下）</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>第二磨牙（左下）</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>切牙（右下中切牙）</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>第二切牙（右下侧切牙）</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>尖牙（右下）</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>第一前磨牙（右下）</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>第二前磨牙（右下）</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>第一磨牙（右下）</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>第二磨牙（右下）</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系统</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>心之阴</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>五行：火</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系统</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>大脑皮层</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>下丘脑和垂体</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>植物性器官</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>出汗、嗅觉</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>活动最强 11-13 时，最弱 23-1 时</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>心主血脉，藏神。</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>身体失衡：心悸、胸痛、血液循环不良、睡眠不安、多汗。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>情绪失衡：焦虑、烦躁、缺乏喜悦、难以表达感受。</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>平衡时：喜悦、温暖、思维清晰、对他人开放。</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺之阴</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>五行：金</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>体液与能量的循环</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>通过肺和皮肤排出内源性毒素和多余黏液</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>主管皮肤和毛发的状态</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>部分控制副交感神经系统</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>活动最强 3-5 时，最弱 15-17 时</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>身体失衡：咳嗽、气短、经常感冒、皮肤干燥、声音微弱。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>情绪失衡：悲伤、忧愁、执着于过去。</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>平衡时：开放、接纳、懂得放下。</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝之阴</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>五行：木</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>新陈代谢与再生</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>保持身体能量平衡</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>根据生理活动调节血流</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>关节肌腱和韧带的状态</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>部分控制眼睛和大脑皮层下部位</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>活动最强 1-3 时，最弱 13-15 时</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>身体失衡：头痛、肌肉和肌腱紧张、眼睛疲劳、消化不良。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>情绪失衡：愤怒、易怒、挫败感。</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>平衡时：耐心、善于规划、善良、灵活。</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾之阴</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>五行：土</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>消化及肠道对营养的吸收</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>（从食物中获得的）能量的分配</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>体液的运输</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>血液和肌肉的状态</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>合成代谢激素</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>活动最强 9-11 时，最弱 21-23 时</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>身体失衡：食欲不振、腹胀、疲劳、肌肉无力、容易淤青。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>情绪失衡：忧虑、思虑过度、自我怀疑。</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>平衡时：踏实、关心他人、专注清晰。</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>肾之阴</translation>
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
        <translation>骨骼和神经组织的状态</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>生殖功能</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>左侧经络主要对应泌尿系统，右侧对应生殖系统和激素系统</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>活动最强 17-19 时，最弱 5-7 时</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>身体失衡：腰痛、四肢发冷、尿频、耐力差。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>情绪失衡：恐惧、不安全感、缺乏意志力。</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>平衡时：勇气、决心、沉稳有力。</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包之阴</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>对心血管系统的调节作用</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>合成代谢过程</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>血管的状态</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>活动最强 19-21 时，最弱 7-9 时</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>身体失衡：胸闷、脉搏不齐、循环问题。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>情绪失衡：脆弱、难以信任他人、在人际关系中戒备。</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>平衡时：温暖的人际关系、健康的界限、情感安全感。</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小肠之阳</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>十二指肠和小肠的消化</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>肠道对水分的吸收</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>交感神经系统的功能</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>活动最强 13-15 时，最弱 1-3 时</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>身体失衡：腹痛、吸收不良、肩颈紧张。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>情绪失衡：困惑，难以分辨轻重。</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>平衡时：判断清晰、明辨是非。</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大肠之阳</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>通过大肠排出食物残渣、内毒素和多余黏液</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>参与泌尿生殖系统的工作</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>活动最强 5-7 时，最弱 17-19 时</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>身体失衡：便秘或腹泻、皮肤问题、鼻窦充血。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>情绪失衡：固执、抓住不放、难以放手。</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>平衡时：释放、更新、秩序感。</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>胆之阳</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>胆囊的功能</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>部分控制大脑皮层下部位</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>活动最强 23-1 时，最弱 11-13 时</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>身体失衡：偏头痛、脂肪消化不良、髋部和关节僵硬。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>情绪失衡：优柔寡断、怨恨、胆怯。</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>平衡时：果断、主动、判断力好。</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃之阳</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>胃的功能</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>结缔组织的代谢</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>活动最强 7-9 时，最弱 19-21 时</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>身体失衡：烧心、恶心、食欲不规律、饭后沉重感。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>情绪失衡：忧虑、感觉得不到支持、坐立不安。</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>平衡时：知足、可靠、乐于滋养他人。</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦之阳</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>恢复能量</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>分解代谢</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>与激素系统相关</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>活动最强 21-23 时，最弱 9-11 时</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>身体失衡：体温波动、水肿、激素紊乱。</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>平衡时：温暖均匀、适应力好、身体各部分协调。</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱之阳</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>肾脏</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>活动最强 15 时 – 17 时</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>身体失衡：背部和颈部僵硬、排尿问题、后脑头痛。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>情绪失衡：恐惧、急躁、嫉妒。</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>平衡时：耐力、平静、精力稳定。</translation>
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
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>页面大小</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>页边距</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> 毫米</translation>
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
        <translation>页码</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>显示页码</translation>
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
        <translation>居中</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> 磅</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>页眉和页脚</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>页眉</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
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
        <translation>页脚</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 毫米（%3x%4 英寸）</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 英寸</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>选择图像</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 图像 (*.jpg *jpeg)
PNG 图像 (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量扫描分析</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（参数）</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>（能量扫描分析）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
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
        <translation>选项</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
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
        <translation>牙齿</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官与系统</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指与扇区</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>请至少勾选一个选项</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官与系统</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指与扇区</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>欢迎使用 %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>列表为空</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>无法加载程序窗口 (%1)。请重新安装程序。</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;常规&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;文件名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;创建时间&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;修改时间&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;用户信息&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;姓名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;性别&lt;/b&gt;</translation>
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
        <translation>&lt;b&gt;添加备注&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>磁盘可用空间不足</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 需要更多可用空间。请删除旧的或不需要的文件以释放磁盘空间。

可用空间 %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel 文件 (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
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
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>关闭且不保存</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>未安装更新程序。</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>找不到更新程序 %1，或无法运行。</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>无法启动更新程序 %1：%2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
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
        <translation>设备已连接</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>正在连接主机</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>远程连接已建立</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>远程连接已关闭</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>连接错误：%1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>读取字节... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>写入字节... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>正在设置图像处理参数...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>下载在接收 %1 字节（共 %2 字节）后中断。</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_cn.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_cn.html</translation>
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
        <translation>调整图像大小</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>图像宽度</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>图像高度</translation>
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
        <translation>请检查网络连接。</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>无法在服务器上创建测量，请联系管理员。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>登录名或密码无效。请重试。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>访问被拒绝。</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>连接服务器出错。
请检查网络连接。</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>设备的图像尺寸已改变：此记录的视频到此结束。</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>未记录任何内容：记录在第一个采样之前就已结束，当时仍在评估背景。</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>服务器未接受该记录：%1该记录已保存为离线扫描，可稍后上传。</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>测量数据有误，无法计算。</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>服务器拒绝接收（错误代码 %1）。</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>服务器未接受上一次的记录：%1该记录已保存为离线扫描，可稍后上传。</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>从列表中选择：</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>所选设备：
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>请选择合适的设备</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>输入文件夹名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>请选择有效的文件夹</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>大工具栏图标</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色视图</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>简洁视图</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>曲线图参数</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> 磅</translation>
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
        <translation>显示秒</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>显示数据点</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>主选项卡</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>比较选项卡</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>标签颜色</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>选中颜色</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>分享图片</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>分享出错。</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>无法保存文件 %1。</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>简易编辑器</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>选择字体</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字体颜色</translation>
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
        <translation>图标</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>上颌</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下颌</translation>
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
        <translation>日期范围：</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>体力周期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>情绪周期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>智力周期</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>调试设备</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>更新列表地址必须使用 https（仅在本机上允许普通 http）</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>无法自动安装新版本。</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>您可以从 %1 下载</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>没有更新列表地址</translation>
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
        <translation>状态</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>未上传</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上传...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上传</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>离线测量</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>加载文件 %1 出错</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>登录名或密码无效。请重试。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>测量数据有误，无法计算。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>访问被拒绝。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>删除测量？</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>保存文件 %1 出错</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>全面扫描</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力扫描</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>单指</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量扫描分析</translation>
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
        <translation>列表为空</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>总体</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>文件总数 100 / 大小 400Mb / 可用空间 10Gb</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>导出帧</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>正在导出帧，请稍候</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>文件总数：&lt;b&gt;%1&lt;/b&gt;（&lt;b&gt;%2&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>可用空间：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>选择保存视频的文件夹</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>以下视频无法保存到“%1”：</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>删除文件？</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>以下视频无法删除：</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>导出文件“%1”的帧时出错</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>无法导出以下视频的帧：</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>无法读取扫描文件 %1。</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>暂时无法显示此类扫描。</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>无法显示 %1 中的扫描。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1 文件 (*.kvx);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>无法保存文件 %1。</translation>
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
        <translation>查看手指</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等值线</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>显示扇区</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>显示轮廓</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>椭圆尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内圆半径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面积 (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量 (C)，×10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>内部噪声，%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状系数</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大强度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小强度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均强度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值强度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光谱宽度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方图位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素数：</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光谱参数</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑电平</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>放电能量</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>功率级别</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>所有扇区</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅图像</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>保存手指图片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;面积&lt;/b&gt; - 受测对象产生的光量子数量，以计算机单位（像素）表示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;面积 (C)&lt;/b&gt; - LUMI 图辉光面积与校准圆柱辉光面积之比（针对扇区或整幅图像）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;标准化面积 &lt;/b&gt;- LUMI 图面积与内椭圆面积之比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;强度&lt;/b&gt; - 光发射的平均能量，以计算机单位表示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;内部噪声&lt;/b&gt; - LUMI 图内轮廓中的光量，反映机体的活动特征。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;能量&lt;/b&gt; - 光的能量，单位为 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;能量 (C)&lt;/b&gt; - 按扇区角度大小校正后的能量。</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC（熵系数）&lt;/b&gt; - LUMI 图外轮廓与内轮廓之比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;FC（形状系数）&lt;/b&gt; - 按以下公式计算：FC = aL&lt;sup&gt;2&lt;/sup&gt;/S，其中 L 为 LUMI 图外轮廓的长度，S 为 LUMI 图的面积。</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>扇区或整幅图像计算参数的正常范围。</translation>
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
        <translation>查看日志</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>输入以搜索...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>向下搜索</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>向上搜索</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>全字匹配</translation>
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
        <translation>电池</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>风扇开启</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>风扇超时</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>黑电平 [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>增益 [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>放电能量 [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>频率，x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>功率级别 [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>功率级别</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑电平</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>线缆</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>风扇开启</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>风扇超时</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>左侧裁切</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>添加人员</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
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
        <translation>添加备注</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>编辑人员</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>删除标签？</translation>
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
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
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
        <translation>请检查%1手指蓝线的垂直位置。</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>部分手指辉光被截断！请将%1手指移近图像框中心。</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>请确认两根手指的位置都正确——两幅图像的大小相差太大。</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>请确认%1和%2手指按压力度相同且位置正确——两幅图像的大小相差太大。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>请检查%1手指在电极上的按压力度和位置是否正确。拇指的内切椭圆不应小于其他手指的。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>请检查%1食指、中指和无名指在电极上的按压力度和位置是否正确。内切椭圆的大小应大致相同。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>请检查%1手指在电极上的按压力度和位置是否正确。小指的内切椭圆不应大于其他手指的。</translation>
    </message>
</context>
</TS>
