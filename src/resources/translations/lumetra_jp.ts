<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> 時間</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> 分</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>ラベルの編集</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>ストレス</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>左側の不均衡な臓器の数</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>右側の不均衡な臓器の数</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>左側のエネルギー優位</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>右側のエネルギー優位</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>回復力</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>エネルギー予備力</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感神経/副交感神経バランス</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>やや高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>非常に高</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>過剰</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>やや低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>高め</translation>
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
        <translation>中</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>非常に低</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>やや低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>最適</translation>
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
        <translation>やや低</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>平均的</translation>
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
        <translation>やや低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>高め</translation>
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
        <translation>エネルギービューの詳細</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>各エネルギービューの画像にマウスポインターを合わせると、表示する臓器またはシステムを選択できます。</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1（セクター: %2）</translation>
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
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>バランスビューを表示</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>チャクラにマウスポインターを合わせると説明が表示されます</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>前 - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>後 - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>エネルギーフィールドを保存</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（エネルギーフィールド）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>（チャクラ）</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>フィールドの比較</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>すべてのシステム</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>表示開始</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>身体リズム</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>感情リズム</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>知性リズム</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>スクリプトエディター</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>データソース</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>パラメーターを検索...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>すべて実行</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>指の画像をエクスポート</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>スクリプトを停止しました: 実行時間が %n 秒を超えました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>%1 行目で未処理の例外が発生しました: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 の結果&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>ドキュメントが変更されています。
変更を保存しますか?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>スクリプトを開く</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>スクリプト (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>スクリプトを保存</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>画像の保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>次の画像を保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>画像 %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>「%1」を開けませんでした</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>ファイル「%1」に書き込めませんでした</translation>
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
        <translation>キャリブレーションに失敗しました。キャリブレーションケーブルの接続を確認して、もう一度お試しください。問題が解決しない場合は、お近くの代理店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>データの計算中にエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>チタンシリンダーの位置が正しくありません。</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>デバイスをキャリブレーションできません。</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>撮影設定</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>楕円の位置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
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
        <translation>セクターを表示</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>楕円の位置をリセット</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>輪郭を表示</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>内部ノイズ、%</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>解析領域の半径</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>画像を取得</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>デバイスパラメーター</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ダイナミック</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>動画を録画</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>画像を %1 に保存できません。</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>楕円の寸法</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内円の半径</translation>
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
        <translation>エネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>スペクトルのパラメーター</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小強度:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均強度:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>ピーク強度:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>スペクトル幅:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>ヒストグラムの位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>ピクセル数:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>カルテ一覧</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>カルテを追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>ラベルで絞り込み</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>測定を貼り付け</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>ユーザー &lt;b&gt;%1&lt;/b&gt; を削除しますか?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>所見</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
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
        <translation>チャクラ番号</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>チャクラ名</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>センター名</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>身体レベルへの投影</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>エレメント</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>つかさどる感覚</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>心理的側面</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>身体的側面</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>機能的な現れ</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>チャクラに働きかけた効果</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>代替色</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>整列度</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>ムーラダーラ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>肛門と性器の間の脊椎の末端、会陰部</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>生命力、パワー、スタミナ</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>地</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>大地のエネルギー</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>嗅覚</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>安全、慎重さ、忍耐、警戒心、利己心、自己防衛、闘争</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>副腎、骨格、背骨、脊髄、腎臓、直腸</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>生殖器系、骨盤部、性器、性機能、体液の働き</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>運動機能、持久力、生命力、内なる強さ、健康な体を通じた生きる喜び</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>免疫力の強化、快活さ、持久力、決断力、楽観性、生きる意欲の回復</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>スワディスターナ</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>へその下 4～6 cm、恥骨の高さ</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>魅力、物質的な創造性</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>生命のエネルギー</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>味覚</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>情熱、自己評価、恐れ、権威、攻撃性、軽蔑、エゴイズム、倹約</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>消化器、腸、泌尿生殖器系</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>副腎、骨、歯、爪。血液、腎臓、膀胱もつかさどる</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>性的なパワー、味覚、食事や身体的な快楽を楽しむこと</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>精神的な成長、物質的・創造的な仕事での成功</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>マニプーラ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>へその上 5～7 cm、太陽神経叢</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>意志、粘り強さ、パワー、決意</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>道徳</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>視覚</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>自己表現、自己肯定、勇気、感情性、熱意、狡猾さ、恐れ</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>胃、膵臓、排泄腺、肝臓、太陽神経叢</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>膵臓、肝臓、消化器系、脾臓、胆嚢、腰</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>動作の協調、自分の身体の感覚</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>活力、長寿、健康、組織力、明瞭な話し方</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>アナーハタ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>胸の中心</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>愛、優しさ、思いやり、調和</translation>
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
        <translation>触覚器官</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>義務、責任、共感、隣人愛、優柔不断</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>心血管系、血液循環、肺、甲状腺、乳腺</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>愛、優しさ、触覚の感受性</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>感情のコントロール、自信、陰陽の調和</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>ヴィシュッダ</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>首の付け根、胸腺</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>創造性、調和、落ち着き、自己実現</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>エーテル</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>創造性</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>聴覚</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>感情、インスピレーション、創造、社交性、感情的・精神的な活動</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>脊髄、喉、首、食道、心臓、肺</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>甲状腺、首、喉、声、気道、肺の上部、気分とエネルギー</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>呼吸、発声、嚥下、創造的な表現</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>穏やかさ、澄んだ声、詩的・予言的な才能</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>アージュニャー</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>脳の中心、松果体</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>知恵、意志</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>光</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>心、直観</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>直観</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>理性、意志、知性、論理、共感、インスピレーション、方向性、分析、想像力</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>脳、下垂体、視床下部、頭部、神経系</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>下垂体と松果体、内分泌系、左脳、鼻、目、副鼻腔、神経系</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>ビジョン、想像力、透視</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>物事の本質、過去・現在・未来を見通す洞察</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>サハスラーラ</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>頭頂部</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>宇宙的な知覚、超意識、一体性</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>意志、意識、創造性</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>集合的な心</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>霊性、知恵、悟り、自己実現、無私、誠実さ</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>脳、松果体、皮膚、生殖、ホルモンバランス</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>視床下部、大脳、右脳、下垂体、中枢神経系、潜在意識の働き</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>抽象的思考、超意識</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>超意識、普遍的な意識、穏やかさ</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;自律神経系センター（ANS センター）&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>つかさどる臓器とシステム:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>身体的側面:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>心理的側面:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;心身医学的アプローチ&lt;/h3&gt;&lt;p&gt;チャクラは臓器のエネルギー状態と心理状態を結び付けます。チャクラのセクターはアーユルヴェーダ医学に基づいており、指ビューの指セクターとは異なります。センターの大きさはそのセクターのエネルギーを、左右への偏りは両手のエネルギーの差を表します。&lt;/p&gt;&lt;p&gt;灰色/緑色の帯は正常、黄色の帯は中程度の偏差、赤色の帯は大きな偏差を示します。チャートの左側は社会生活と外向性を、右側は私生活と内向性を表します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>テーマ: 生存、安全、身体の活力。極端な内向性: 安全への不安に閉じこもること、不信感、行動への意欲の乏しさ。極端な外向性: 落ち着きのない活動、貪欲さ、自分のものを守る際の攻撃性。</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>テーマ: 欲求、快楽、物質的な創造性。極端な内向性: 抑圧された欲求、内気さ、快楽への罪悪感。極端な外向性: 快楽と他者の承認への依存、飲食や人間関係における行き過ぎ。</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>テーマ: 意志、自尊心、個人の力。極端な内向性: 低い自尊心、優柔不断、対立の回避。極端な外向性: 支配し管理したいという欲求、手段を選ばない野心、怒り。</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>テーマ: 愛、思いやり、人間関係。極端な内向性: 感情的な距離、孤独、傷つくことへの恐れ。極端な外向性: 自己犠牲、嫉妬、他者のニーズに振り回されて自分を見失うこと。</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>テーマ: コミュニケーション、自己表現、創造性。極端な内向性: 自分を表現することの難しさ、自分の考えを内に秘めてしまうこと。極端な外向性: 話しすぎること、人の話を聞かないこと、聞いてもらいたいという強い欲求。</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>テーマ: 知性、直観、洞察。極端な内向性: 自分の思考の中だけで生きること、くよくよ考え込むこと、現実からの乖離。極端な外向性: 自分の見解の押し付け、他者の動機への疑い、知的な傲慢さ。</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>テーマ: 霊性、生きる意味、一体感。極端な内向性: 世界からの孤立、無意味感。極端な外向性: 他者を救おうとする使命感、霊的な慢心、日常生活との接点の喪失。</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>神経センター 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>神経センター 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>神経センター 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>神経センター 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>神経センター 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>神経センター 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>神経センター 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>非対称</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>整列度</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>整列度</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>平均エネルギー</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>神経センター情報</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>チャクラ情報</translation>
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
        <translation>社会生活</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>他者に向かう</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>仕事</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>内向</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>内面の感情</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>自分に向かう</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>整列度</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>チャクラの推移</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>チャクラの非対称 %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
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
        <translation>追加</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>連続した 3 回のスキャンを比較すると、心理・感情状態の分析による追加情報が得られます。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>比較から削除しますか?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>作成日時（長さ）</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>パラメーターの比較</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>ニューロダイナミクス</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>プロット</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>チャート</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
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
        <translation>カラー表示</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経センター</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>左のエネルギー</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>正面のエネルギー</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>右のエネルギー</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>チャクラの整列度</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>神経センターの整列度</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>読み込み中... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>比較 %1 - プロット</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>比較 %1 - チャート</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>比較 %1 - クラウド</translation>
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
        <translation>エネルギーフィールドの比較</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>ダイアグラムの比較</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>バランス %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>フィールドの比較</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>表を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>ニューロダイナミクス特性</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>エネルギー予備* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>画像を保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>非常に低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最適</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>非常に高</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>画像を %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>PDF ファイルを %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>指とセクター</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>臓器とシステム</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>臓器</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>エネルギー（左）</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>エネルギー（右）</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>形状係数（左）</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>形状係数（右）</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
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
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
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
        <translation>歯</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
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
        <translation>日付フィルター</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>デバッグ情報を保存</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip ファイル (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等値線</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>QC チェック</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>フィルターなしの画像</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>輪郭を表示</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>画像の中心を表示</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>画像の中心 (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>上部セクターのエネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>下部セクターのエネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>左部セクターのエネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>右部セクターのエネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>上下の差、%</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>左右の差、%</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>フィルター後のスペクトルを表示</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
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
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>内側の楕円</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>エネルギーバランス</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>チャージ制御</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>接続中... お待ちください。</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>ノイズフィルター</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>画像を取得</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>パラメーターを読み取る</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>連続スキャン</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>画像の枚数</translation>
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
        <translation>デバイスパラメーター</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>ファイルを書き込めません: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>画像を %1 に保存できません。</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>実行中...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>金属シリンダーを取り外し、ガラス電極の周りを換気してから、金属シリンダーを元に戻してください。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>%n 秒後に次のサイクルが始まります</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>内側の半径が正しくありません: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>画像の上部と下部のエネルギーバランスが正しくありません %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>画像の左部と右部のエネルギーバランスが正しくありません %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>パラメーターが存在しません</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>新しい値を設定しました: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>新しい値 %1 はデバイスに書き込まれませんでした</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>デバイスが新しいチャージ制御の値を確認しませんでした。QC チェックは完了していません。もう一度実行してください。</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>QC チェックに合格しました。</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>QC チェックを停止してください。</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>楕円の寸法</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内円の半径</translation>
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
        <translation>エネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>スペクトルのパラメーター</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小強度:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均強度:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>ピーク強度:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>スペクトル幅:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>ヒストグラムの位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>ピクセル数:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>デバイス情報を読み込んでいます...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>データの読み込みエラー</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>使用開始日</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>最終撮影日</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>最終キャリブレーション日</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>スキャンの総数</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>撮影の総数</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>戻り値が無効です</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>同じ名前のプリセットがすでに存在します。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>プリセットを削除しますか?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>ユーザー定義</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>右目</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>右耳、鼻、上顎洞</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>顎、歯（右側）</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲状腺、咽頭、喉頭、気管</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>顎、歯（左側）</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上顎洞</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左目</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>脳ゾーン（皮質）</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊椎 – 頸部</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊椎 – 胸部</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊椎 – 腰部</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>仙骨、前立腺</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>仙骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盤、前立腺</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盤</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>虫垂</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>上行結腸</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>横行結腸</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸部ゾーン、呼吸器系</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>胆嚢</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臓</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎臓</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>脳ゾーン（血管）</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>下垂体</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>膵臓</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>副腎</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖器系</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臓</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神経系</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>視床下部</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>回腸</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸器系</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸器系</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臓</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>下行結腸</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>S状結腸</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直腸、前立腺</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左腎臓</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹部ゾーン</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>心臓の左側</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>心臓の右側</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>ラベルを表示</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>タイトルを表示</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>関連するエレメント</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>つかさどるもの</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>関連する臓器</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>アンバランスの特徴</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>バランスを整えるためにアーユルヴェーダが勧めること</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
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
        <translation>ヴァータ</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>風と空（エーテル）</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>呼吸、循環、神経インパルスを含む運動</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>結腸、脳、太もも、骨、腎臓、膀胱、膵臓</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>不安、不眠、乾燥肌、消化の問題</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>温かく滋養のある食事、規則正しい生活、心身を安定させリラックスさせる習慣</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>ピッタ</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>火と水</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>消化、代謝、エネルギーの産生</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>小腸、肝臓、脾臓、胆嚢、腎臓、心臓、膵臓</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>イライラ、炎症、胃酸過多、肌の問題</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>体を冷まし落ち着かせる食事、マインドフルネス、穏やかで落ち着いた状態を促す活動</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>カパ</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>地と水</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>体の構造と潤滑</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>胃、肺、心包、三焦、膀胱、膵臓</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>倦怠感、体重増加、うっ滞、呼吸器の問題</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>温かく軽い食事、定期的な運動、刺激と温かさをもたらす活動</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>関連するエレメント</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>つかさどるもの</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>関連する臓器</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>アンバランスの特徴</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>バランスを整えるためにアーユルヴェーダが勧めること</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>インド発祥の古代医学体系であるアーユルヴェーダでは、人体の生理的・心理的機能をつかさどる三つの基本的なエネルギー、ドーシャを認めています。それがヴァータ、ピッタ、カパです。アーユルヴェーダの考え方では、人は誰でもこれらのドーシャの独自の組み合わせであるプラクリティ（体質）を持ち、それが身体的・精神的・感情的な特徴に影響します。ドーシャの乱れは、さまざまな健康問題の根本原因と考えられています。</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>ドーシャ情報</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>ダウンロードの完了前にサーバーまたはアカウントが変更されました。</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>サーバーから一覧のものとは別のスキャンが送られました。</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>ドキュメントの編集</translation>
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
        <translation>印刷</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>両端揃え</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>ドキュメントを印刷</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>ドキュメントを印刷できませんでした。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>指の画像の編集</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>ブラシのサイズ</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>楕円の編集</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>楕円をリセット</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>画像の編集</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>塗りつぶしの色</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>オフライン測定の編集</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>ファイル %1 の保存中にエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>スタイルの編集</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>スタイルを適用</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>臓器</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>非常に低</translation>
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
        <translation>非常に高</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>エネルギー,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>整列度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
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
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>強いストレスは健康上の大切なサインであり、単に「リラックスが必要」という合図ではありません。最も効果的なのは多くの場合&lt;b&gt;多面的&lt;/b&gt;な取り組みです。主なストレス要因を見極め、睡眠と生活リズムを取り戻し、定期的な適度な運動を加え、神経系を落ち着かせる短いテクニックを使い、症状が続いたり日常生活に支障が出たりする場合は専門家の支援を受けましょう。WHO が推奨するセルフヘルプには、グラウンディング、役に立たない考えから距離を置くこと、自分の価値観に沿って行動すること、自分にやさしくすること、つらい感情の居場所をつくることが含まれます。</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>推奨事項</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>すぐにできる対策</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>3～5分間ゆっくり呼吸し、吐く息を吸う息より少し長くします。深呼吸を無理にしないでください。</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>緊張が高まったら、少し歩く、体を伸ばす、場所を変えるなどしましょう。</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>同時に抱える要求を減らしましょう。すべてを一度に解決しようとせず、自分で左右できる次の行動を一つ選びます。</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>不安をあおるニュース、仕事のメッセージ、SNS に繰り返し触れるのを控えましょう。特に寝る前は避けてください。</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>夜は電話をベッドのそばに置かないでください。</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>毎日の基本</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>何より大切なのは良い睡眠です。就寝と起床の時刻を一定にし、多くの成人では7～9時間を目安にします。</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>定期的な適度な運動を少しずつ習慣にしましょう。疲れ切っているときは10～20分の散歩から始め、徐々に増やします。</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>規則正しくバランスのよい食事をとり、アルコール、ニコチン、鎮静薬などを主な対処法にしないでください。</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>成果とは関係のない楽しい活動で、本当の意味での回復の時間を計画しましょう。</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>支えてくれる人と少なくとも一人はつながりを保ちましょう。人とのつながりは長引くストレスからあなたを守ります。</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>心理的な対処法</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>1～2週間、簡単なストレス日記をつけましょう。きっかけ、体の症状、考え、睡眠、カフェインとアルコール、そして何が役立ったかを書きます。</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>自分で変えられる問題と変えられない問題を分けましょう。前者には小さな一歩を踏み出し、後者には受け入れることと注意をほかへ向けることを練習します。</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>認知行動療法、マインドフルネスに基づく療法、または WHO の体系的なセルフヘルププログラムを検討してください。治療を受けにくい場合は、ガイド付きのセルフヘルプが役立ちます。</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>仕事が大きな要因であれば、個人の対処だけに頼らず、現実的な優先順位、境界線、業務量、回復期間について話し合いましょう。</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>これからの2週間は、強度よりも継続を優先しましょう：</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>就寝と起床の時刻を一定にする。</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>ほぼ毎日、軽度から中程度の運動を20分。</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>1日2回、5分間のゆっくりした呼吸またはグラウンディング。</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>毎日または週に数回、意味のある人とのつながりを一つ。</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>主なストレス要因に対する、明確で実行可能な行動を一つ。</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>毎週末に短い振り返り：睡眠、感じたストレス、気分、日常の働き、対処のしかた。</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>強いストレスは「リラックスしようとする」だけで解決するものではありません。ストレス反応が長く続いている状態であり、睡眠、集中力、気分、血圧、消化、免疫、日常生活に影響することがあります。最も効果的なのは、すぐに落ち着くための方法と長期的な変化を組み合わせ、必要に応じて専門家の支援を受けることです。</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>まず優先すること</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>2～5分間ゆっくり呼吸しましょう。約4秒かけてやさしく吸い、約6秒かけて吐きます。めまいや不快感があればやめてください。</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>しばらく刺激を減らしましょう：画面、通知、カフェイン、ストレスのかかる会話。</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>疲れ切っているときや刺激を受けすぎているときは、激しい運動ではなく穏やかな散歩や軽いストレッチを選びましょう。</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>グラウンディングの方法を使いましょう：見えるものを5つ、感じるものを4つ、聞こえるものを3つ、におうものを2つ、味わうものを1つ挙げます。</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>アルコール、ニコチン、鎮静薬を主な対処法にするのは避けましょう。</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>毎日のおすすめ</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>就寝と起床の時刻を一定にし、寝る前には落ち着いてくつろぐ時間をとりましょう。</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>日中は日光を浴び、穏やかに体を動かしましょう。</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>エネルギーを砂糖や過剰なカフェインに頼らず、たんぱく質、野菜、全粒穀物、十分な水分をとる規則正しい食事をしましょう。</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>負担の大きい作業は小さなステップに分け、疲れ切る前に短い休憩を予定に入れましょう。</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>特に勤務時間外は、仕事や連絡の境界線を守りましょう。</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>成果とは関係のない回復のための活動を毎日一つ行いましょう：自然、音楽、人とのつながり、マインドフルネス、趣味など。</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>1～2週間、ストレスのきっかけ、睡眠、カフェイン、症状、回復を記録しましょう。ただし、記録そのものが新たなストレス源にならないようにします。</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>緊急の警告サイン</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>胸の痛み、ひどい息切れ、失神、新たな神経症状、自傷の考えがある場合は、すぐに医療機関を受診してください。差し迫った危険がある場合は、救急サービスや危機相談窓口に連絡してください。</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>実践的なまとめ</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>妥当な最初の計画：</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>睡眠と食事の時間を安定させる。</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>毎日の軽い運動と短い呼吸法を取り入れる。</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>カフェインと不要な刺激を減らす。</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>主なストレス要因を見つけ、変える。</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>症状が続く、重い、または悪化している場合は専門家の評価を受けましょう。</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>目標はストレスをすべてなくすことではなく、ストレスのかかる時期の合間に回復する力を取り戻すことです。</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>エネルギーの低さと強いストレスは互いを強め合います。ストレスは睡眠、食欲、集中力、回復を損ない、回復が不十分だと普段の負担もよりつらく感じます。続く疲労や原因のわからない疲労が必ずしも「燃え尽き」とは限りません。よくある医学的な原因には、貧血、甲状腺の病気、糖尿病、薬の影響、気分障害、睡眠時無呼吸、栄養不足、最近の感染症などがあります。</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>最も適切なのは、さらに無理をしたり刺激物に頼ったりするのではなく、医学的な根拠に基づいて睡眠、活動、栄養、心の回復を少しずつ取り戻すことです。</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>睡眠を回復の第一目標に</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>週末も含め、毎日同じ時刻に起床してください。</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>寝室を静かで暗く涼しい環境にし、寝る前の刺激の強い画面の使用を減らしましょう。</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>就寝前の遅い時間の重い食事、アルコール、カフェインは避けましょう。</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>大きないびきをかく、睡眠中にむせたりあえいだりする、頭痛で目覚める、日中ひどく眠い、といった場合は睡眠時無呼吸について具体的に相談してください。</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>穏やかで段階的な活動</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>10～20分の散歩、可動域の運動、ゆっくりとしたサイクリングなど、無理のない運動から始め、症状が悪化しなければ少しずつ増やしましょう。</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>「やりすぎては長く休む」というパターンを避けましょう。</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>定期的な活動は睡眠、気分、集中力、生活の質を支えます。強度は今の体力に合わせましょう。</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>栄養と水分補給を安定させる</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>たんぱく質、野菜や果物、食物繊維の多い炭水化物、良質な脂質をとる規則正しい食事をしましょう。</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>カフェインの繰り返し摂取や甘いものを主なエネルギー源にしないでください。</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>水分を十分にとり、特に体重が減ったときや食欲が落ちたときは、制限の多い食事法を医師や栄養士と見直しましょう。</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>ストレス反応だけでなく、ストレス負荷そのものを減らす</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>大きなストレス要因2～3個それぞれについて、具体的な変化を一つ加えましょう：不要な予定を減らす、連絡の境界線を決める、人に任せる、回復の時間を確保するなど。</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>毎日短く心身を静める練習をしましょう：ゆっくりした呼吸、漸進的筋弛緩法、マインドフルネス、自然の中で過ごす時間、静かな散歩。</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>不安、気分の落ち込み、いらだち、絶望感、興味の喪失が続く場合は、心理療法やその他の科学的根拠のあるメンタルヘルスの支援を検討してください。</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>毎日の活動を記録し始めましょう</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>きっかけを見つけるために、睡眠の時間と質、エネルギー、ストレスの強さ、食事、カフェインとアルコール、該当する場合は月経やホルモンに関する症状、痛み、考えることの難しさを記録しましょう。</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>専門家に相談する</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>緊急の助けを求める</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>疲労に胸の痛み、ひどい息切れ、失神、新たな神経の脱力や混乱、続く高熱、原因不明の大きな体重減少、黒い便や血便、自傷の考えが伴う場合は、すぐに医療機関を受診してください。体重減少、気分の変化、睡眠中のあえぎを伴う疲労が続く場合も、セルフケアだけでなく医師の評価が必要です。</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>最初の現実的な目標は、最高のエネルギーではなく安定した土台です：一定の就寝・起床時刻、規則正しく栄養のある食事、毎日の短い運動、ストレスを減らすための決まった時間、考えられる医学的原因の早めの確認。</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>エネルギーの低さは、睡眠不足、偏った食事、脱水、運動不足、ストレスなどの生活習慣が原因であることが多く、貧血、ビタミン不足、甲状腺の問題、慢性疾患などの病気と関係していることもあります。生活習慣の見直しが役立つことが多いですが、疲労が続く場合は医師の評価を受けてください。</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>毎晩少なくとも7時間の質のよい睡眠をとり、睡眠障害は治療しましょう。</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>1日を通して十分な水を飲みましょう。軽い脱水でもエネルギーが低下します。</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>加工されていない食品、脂肪の少ないたんぱく質、全粒穀物、果物、野菜を中心にバランスよく食べましょう。</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>心臓と血管の健康と気分のために、定期的に体を動かしましょう。</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>リラクゼーションの方法と生活習慣の見直しでストレスに対処しましょう。</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>毎晩寝る前に Restiva デバイスを使用してください。</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>エネルギーの急な低下を招く重い食事や砂糖の追加は避けましょう。</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>1日に1～2リットルの水を飲んでください。</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>長時間座り続けるときは、体を動かしたりストレッチしたりして区切ってください。</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>不安定な自律神経系（ANS）</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>ANS の機能障害や不安定さは、神経疾患、全身性の病気、けがなどの基礎疾患と関係していることが多く、心拍、血圧、呼吸などの生命維持にかかわる働きが適切に反応しなくなります。</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>起立性低血圧、めまい、疲労、循環の不安定、消化の問題を引き起こすことがあり、治療しないままだとリスクが高まります。</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>多くの場合、副交感神経の緊張に対して交感神経が過剰に働く形で現れます。</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>不安定な自律神経系への対処のおすすめ</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>よくある誘因を避けましょう：暑さ、長時間の立ち姿勢、脱水、アルコール、非常に量の多い食事、急な姿勢の変化。少量の食事のほうが楽なことも多いです。</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>運動は慎重に行いましょう。リカンベントバイク、水泳など立たずにできる運動から始め、少しずつ立って行う運動に移り、はっきりした症状があるときは決して無理をしないでください。</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>水分補給：1日約2～3リットル。心臓、腎臓、血圧に問題がある場合は個別に調整します。</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>専門家に相談してください。</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>胸の痛みを伴う失神、ひどい息切れ、持続する、または著しく異常な心拍リズム、新たな神経症状、急速に悪化する症状がある場合は、すぐに医療機関を受診してください。</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>交感神経系（SNS）の優位とは、「闘争・逃走」反応が過剰に働き、体を落ち着かせる副交感神経系（PNS）とのバランスが崩れた状態をいいます。この過剰な活性化が長く続くと、身体、感情、ホルモンに乱れが生じます。</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>症状：心拍数と血圧の上昇、特に首・肩・顎の筋肉の緊張、消化の問題、頭痛、過剰な発汗、手足の冷え、震え、不安、落ち着きのなさ、いらだち、集中困難、睡眠の問題、過度の警戒心。</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>原因：慢性的なストレス、偏った食事、睡眠不足、心の傷、身体のけが、炎症、環境によるストレス要因。</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>長期的な影響：コルチゾールの上昇、甲状腺機能の異常、免疫力の低下、組織の損傷、慢性炎症、神経障害性の痛み。</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>睡眠：安らかな睡眠には副交感神経優位への切り替えが必要です。交感神経が過剰に働くと、心拍、血圧、発汗、興奮が高いままになり、寝つきも眠りの維持も難しくなります。</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>過剰に働く交感神経を落ち着かせるために、マインドフルネス、瞑想、深い呼吸、リラクゼーションでストレスに対処しましょう。</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>筋肉の緊張をやわらげ、心臓と血管の健康のために、ウォーキング、ヨガ、太極拳、水泳などの穏やかな運動を選びましょう。</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>副交感神経による回復を支えるため、良い睡眠習慣を優先しましょう。</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>自然な食品を中心にバランスのよい食事をとり、カフェインやアルコールなどの刺激物を控えましょう。</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>交感神経の過負荷を防ぐため、ペース配分をして無理をしないようにしましょう。</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>リラックスと心の健康を育む趣味や楽しい活動を取り入れましょう。</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>夜間の副交感神経の働きを高めるための生活習慣の見直し</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>睡眠のスケジュールを一定にし、落ち着く就寝前の習慣をつくり、寝る少なくとも1時間前からは画面を避け、暗く涼しく静かな寝室で快適な寝具を使って眠り、夜は照明を落としてメラトニンの分泌を助けましょう。</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>呼吸法とリラクゼーション法</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>副交感神経系（PNS）を働かせるため、横隔膜呼吸（深い腹式呼吸）を練習しましょう。</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>寝る前にマインドフルネス瞑想やガイド付きのリラクゼーションを行いましょう。</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>毎晩ベッドで眠る前に &lt;b&gt;Restiva&lt;/b&gt; デバイスを使用してください。</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>自然の地面を裸足で歩く、アーシング用品を使うなどのグラウンディングを試してみましょう。</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>ラベンダーやカモミールなどの落ち着く香り（アロマテラピー）でリラックスを助けましょう。</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>身体活動</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>交感神経の過剰な働きを抑えるため、日中や夕方の早い時間にヨガ、太極拳、瞑想などの穏やかな運動をしましょう。</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>毎晩夕食後に少なくとも20分歩きましょう。</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>副交感神経優位とは、体の「休息と消化」の状態が優勢であることを意味します。落ち着き、リラックス、回復を助けますが、反応の遅さや精神活動の低下を示すこともあります。</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>心身の健康を促し、ストレス反応を打ち消し、恒常性、エネルギーの節約、治癒、免疫の回復力を支えます。ただし、過度に優位になると低血圧、疲労、消化の遅れを招くことがあります。</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>最適な健康とレジリエンスのためには、副交感神経の優位と適切な交感神経の反応のバランスをとることが欠かせません。</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>このスキャンには集計結果が含まれていないため、結論のためのデータがありません。</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>最適ゾーンにいます。この調子で続けてください。</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>このスキャンには自律神経バランスの値が含まれていないため、このセクションのデータがありません。</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>自律神経のバランスは最適な状態です。この調子で続けてください。</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>環境との良いバランス（恒常性）が保たれています。身体の問題は体と心の力で補われています。この調子で続けてください。</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>環境とのバランス（恒常性）が低下しています。身体の問題が体と心の力で十分に補われていません。ストレスとエネルギーのレベルを確認してください。</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>環境とのバランス（恒常性）が低い状態です。身体と心の問題が体と心の力で補われていません。ストレスとエネルギーのレベルを確認してください。身体の状態を全体的に検査してもらいましょう。痛み、疲労、その他の症状に注意してください。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>ミトコンドリアの予備力は最適です。体と心の力をすべて使うことができます。この調子で続けてください。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>ミトコンドリアの予備力は平均的です。強いストレスや大きな身体的負担を避けるようにしましょう。睡眠と栄養に気を配ってください。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>ミトコンドリアの予備力が低下しています。強いストレスや大きな身体的負担を避けるようにしましょう。睡眠と栄養に気を配ってください。ストレスとエネルギーのレベルを確認してください。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>ミトコンドリアの予備力が低い状態です。悪い結果を避けるには、原因を見つける必要があります。専門家に相談してください。ストレスとエネルギーのレベルを確認してください。身体の状態を全体的に検査してもらいましょう。痛み、疲労、その他の症状に注意してください。</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>エネルギー予備力</translation>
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
        <translation>臓器</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>歯</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>経絡</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>ライフスタイルに関する結論とおすすめ&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Lumetra ライフスタイルチームより&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>次の生活領域の改善が必要です：</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>あなたのライフスタイルは理想的です！どうやって実現したのですか？ぜひ秘訣をほかの人にも教えてあげてください。</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>あなたのライフスタイルはほぼ理想的です。感心しました！</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>標準的なライフスタイルですが、改善の余地があります。さらに良くできます。</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>標準的なライフスタイルですが、さらに良くできます！</translation>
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
        <translation>バランス</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>エネルギーレベル：%1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>ストレス</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感神経/副交感神経バランス</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>回復力</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>エネルギー予備力</translation>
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
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>すべての画像を保存</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>個別の音楽を利用するには Restiva が必要です</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>バランスビューを表示</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>カラー表示</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経センター</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ダイナミック</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>陰陽バランス</translation>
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
        <translation>経絡</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;やや低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;最適&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;やや高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>歯</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>最適な面積ダイアグラムを表示</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>最適なエネルギーダイアグラムを表示</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>面積ダイアグラムを表示</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>エネルギーバランス</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>臓器のエネルギー</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>臓器とシステム</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>エネルギースキャン分析</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>推奨事項</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>ダイアグラム</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>マウスポインターを合わせると説明が表示されます</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>読み方</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>ストレス</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（パラメーター）</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>いずれかの指をクリックすると、ポップアップウィンドウが開き、その指の実際のセクター分布が表示されます。&lt;br&gt;&lt;br&gt;ポップアップウィンドウ左上のパレットボタンを押すと、元の画像がグレースケールで表示されます。このモードは 256 階調で、10 階調しかないカラーモードよりも目視分析に適しています。</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>このタブは、異常な放射を見つけるために発光を目視で評価するためのものです。&lt;br&gt;&lt;br&gt;身体モデルの周りの光は指の画像のセクターを投影したもので、オーラではありません。色は擬似的なもので、実際の発光はグレースケールです。元の画像は「指」タブにあります（指をクリックしてグレースケールモードを選択）。構造分析や、マニュアル『Lumeq/Vorx 画像の種類』との比較に使用します。マニュアルはお近くの Lumetra 販売代理店にお問い合わせください。</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>「陰陽」プログラムは、伝統中国医学（TCM）に基づく 12 のエネルギー経絡を扱います。&lt;br&gt;&lt;br&gt;TCM では 6 本の経絡のツボが手に、6 本が足にありますが、セクターダイアグラムはスジョク（Su-Jok）に基づいています。このタブは両者をつなぎ、スジョクのポイントを通じて TCM の経絡を分析します。手に対応するセクターが 1 つしかない経絡にはバランス値がありません。&lt;br&gt;&lt;br&gt;表示されるパラメーターは 2 つです:&lt;ul&gt;&lt;li&gt;&lt;i&gt;エネルギー&lt;/i&gt; – 経絡のセクターの平均エネルギー&lt;/li&gt;&lt;li&gt;&lt;i&gt;バランス&lt;/i&gt; – 左右のセクターの差（%）&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>30 年以上にわたる Vorx テクノロジーの研究と応用により、大多数の人の臓器やシステムのエネルギー状態には、その人のライフスタイルに直接関係する同じような偏りがあることがわかっています。&lt;br&gt;&lt;br&gt;エネルギー状態に最も大きく影響する生活の領域は 6 つです:&lt;ul&gt;&lt;li&gt;栄養&lt;/li&gt;&lt;li&gt;睡眠習慣&lt;/li&gt;&lt;li&gt;ホルモン（性的）活動&lt;/li&gt;&lt;li&gt;環境&lt;/li&gt;&lt;li&gt;身体活動（丹田の状態）&lt;/li&gt;&lt;li&gt;心理 / 意識の状態&lt;/li&gt;&lt;/ul&gt;各領域は臓器、システム、総合パラメーターと結び付いています。球をクリックすると説明が表示されます。&lt;br&gt;&lt;br&gt;次の表は、生活の各領域の基準値を示しています:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Lumetra のエニアグラム&lt;br&gt;&lt;br&gt;エニアグラムは、人の性格を 9 つのタイプに分類する性格類型論の体系です。各タイプには、それぞれ固有の根本的な動機、恐れ、欲求、行動パターンがあります。&lt;br&gt;&lt;br&gt;この言葉はギリシャ語の &lt;i&gt;ennea&lt;/i&gt;（9）と &lt;i&gt;gramma&lt;/i&gt;（書かれたもの、描かれたもの）に由来します。タイプは 3 つの知性センターを形成します:&lt;ul&gt;&lt;li&gt;ハートのタイプ 2、3、4（感情）&lt;/li&gt;&lt;li&gt;ヘッドのタイプ 5、6、7（思考）&lt;/li&gt;&lt;li&gt;ボディのタイプ 8、9、1（本能）&lt;/li&gt;&lt;/ul&gt;分析では、タイプ 1～7 の 7 つのタイプを対象とします。</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>口腔の健康と体の他の部分とのつながりは、歯と臓器の対応図や経絡図で示されることがよくあります。&lt;br&gt;&lt;br&gt;東洋医学と鍼灸に由来するこうした図は、経絡と神経系を通じて各歯を臓器と結び付けます。これらは診断ツールではありません。臓器の感染やアンバランスがその歯に現れることがあり、その逆もあります。</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>TCM や一部の現代統合医療の分野によれば、椎骨、神経、ツボ/経絡は互いにつながっています。&lt;br&gt;&lt;br&gt;ツボは体性内臓反射を通じて脊髄神経の分節に対応します。各臓器は特定の脊髄分節とつながっており、椎骨の近くのツボはそこで神経支配されている臓器に影響を与えることがあります。そのため各椎骨はツボと臓器に結び付いており、このタブでは臓器のエネルギーを椎骨に対応付けています。エネルギーの基準値は他のすべてのタブと同じです。</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>各臓器とシステムの値は、発光の面積パラメーター（キャリブレーションシリンダーの発光に対する指の発光の比）に基づいています。&lt;br&gt;&lt;br&gt;左右のダイアグラムのアンバランスは、ストレスへの一時的な反応、回復、または病気の始まりを意味することがあります。右のダイアグラムに問題のあるセクターが多い場合は意識レベルの問題、左に多い場合は潜在意識レベルの問題を示します。&lt;br&gt;&lt;br&gt;HS パラメーター（積分面積）はダイアグラムの平均値です:&lt;ul&gt;&lt;li&gt;&lt;i&gt;積分面積 非常に低&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;積分面積 低&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;積分面積 正常&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;積分面積 高&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;積分面積 非常に高&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>各臓器とシステムの値は、エネルギーパラメーター（面積 * 強度 * 補正係数）に基づいています。&lt;br&gt;&lt;br&gt;値は「バランス」タブと「臓器のエネルギー」タブの値と同じです。面積ダイアグラムと同様に左右のダイアグラムを比較してください。アンバランスは、ストレスへの一時的な反応、回復、病気の始まり、または意識レベル（右）や潜在意識レベル（左）の問題を意味することがあります。最も高い臓器と最も低い臓器を探し、比較モードでスキャン同士を比較してください。&lt;br&gt;&lt;br&gt;「面積ダイアグラムを表示」ボタンで両方のダイアグラムを重ねて表示し、最大と最小（またはマイナス）の差を見つけられます。&lt;br&gt;&lt;br&gt;エネルギー予備力のパーセンテージは試験的なもので、まだ基準値はありません。</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>両手にセクターがある臓器とシステムの一覧です。&lt;br&gt;&lt;br&gt;淡色の棒はアンバランスが 20% 未満（正常）、強調表示の棒は 20% を超えるアンバランスを示します。一時的なアンバランスは正常な適応です。複数のスキャンでアンバランスが続く棒に注目してください（4 回に 1 回は一時的な適応の場合があります）。40% を超えるアンバランスは、1 回のスキャンでも重要です（値は「臓器のエネルギー」タブにあります）。&lt;br&gt;&lt;br&gt;&lt;i&gt;ヒント:&lt;/i&gt; 最もアンバランスな臓器 3 つまでに絞って注目してください。</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>すべての臓器とシステム、および対応するエネルギーとバランスのレベルの一覧です。&lt;br&gt;&lt;br&gt;値は「バランス」タブと「エネルギー予備力」ダイアグラムの値と同じで、さらにシステムごとの平均値が加わります。左の四角はエネルギー、右の四角はバランスを示し、値は名前の後のかっこ内に同じ順で表示されます。消化器の大半は片手にしかセクターがないため、エネルギーのみを表示します。</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>身体、感情、知性の 3 つのバイオリズムはすべて生年月日から計算されるため、このグラフは生年月日によって決まります。&lt;br&gt;&lt;br&gt;カルテに生年月日がない場合、「バイオリズム」タブは表示されません。各リズムにはそれぞれ固有の周期があります。予測する月を選択できます。3 つのリズムがすべて底にある日は、その人にとってつらい日になることがあります。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>音楽を保存</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>（音楽）</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 ファイル (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>このセンターの整列度に基づいて音楽を作成</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>このチャクラの整列度に基づいて音楽を作成</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>（製品）</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>臓器</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>歯</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（エネルギーフィールド）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>画像を保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>エネルギーフィールドを保存</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>（面積ダイアグラム）</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>（エネルギーダイアグラム）</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>（バランス %1）</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>（臓器のエネルギー）</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>（陰陽）</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>（バイオリズム）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（指）</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>（臓器のバランス）</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>画像の保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>次の画像を保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>（所見）</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;&lt;b&gt;ストレス指数&lt;/b&gt;は一連の Lumetra パラメーターから算出され、生理的ストレスのレベルを表します。&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;穏やか&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;最適&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;やや高&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;高&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;非常に高&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;過剰&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;エネルギー&lt;/b&gt; – 全身のエネルギー:&lt;ul&gt;&lt;li&gt;&lt;i&gt;低&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;やや低&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;最適&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;高め&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;高&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;交感神経/副交感神経バランス&lt;/b&gt;（10&lt;sup&gt;-2&lt;/sup&gt; ジュール）– 体の左右のエネルギー差:&lt;ul&gt;&lt;li&gt;&lt;i&gt;最適&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;中&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;高&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;回復力&lt;/b&gt; – ストレスから回復する力:&lt;ul&gt;&lt;li&gt;&lt;i&gt;最適&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;低&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;エネルギー予備力&lt;/b&gt; – 体が利用できるエネルギー:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;低レベル&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;やや低レベル&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;平均的なレベル&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;正常レベル&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;高レベル&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>エネルギー予備* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>個別の音楽を利用するには Restiva が必要です（&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;）</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>パートナー製品</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>改革する人</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>人を助ける人</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>達成する人</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>個性的な人</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>調べる人</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>熱中する人</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>平和をもたらす人</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>忠実な人</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>挑戦する人</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;タイプ1 – 改革する人&lt;/b&gt;&lt;br&gt;&lt;br&gt;改革する人は、善くありたい、誠実に生きたい、間違っていることを正したいという深い願いに突き動かされています。その根底には、堕落していること、欠点があること、責められるべき存在であることへの恐れがあり、そのため自分に高い基準を課し、自らの衝動を注意深く見張っています。そのエネルギーはルートセンターと結びついています。ルートセンターは安定、安心、グラウンディングの土台です。このセンターが落ち着いているとき、改革する人の理想は絶え間ない努力ではなく、しっかりとした大地の上に立つことができます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;タイプ2 – 人を助ける人&lt;/b&gt;&lt;br&gt;&lt;br&gt;人を助ける人は、愛されたい、必要とされていると感じたいという願いに突き動かされ、温かさと気配り、そして具体的な手助けをもって人に寄り添います。根底にある恐れは、必要とされないこと、ありのままの自分では愛される価値がないことであり、そのため自分の価値を与えたものの量で測ってしまうことがあります。そのエネルギーはハートセンターと結びついています。ハートセンターは愛、思いやり、つながりの場です。このセンターが両方向に開いているとき、与えることと受け取ることが同じように自然に流れます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;タイプ3 – 達成する人&lt;/b&gt;&lt;br&gt;&lt;br&gt;達成する人は、価値ある存在でありたい、認められたい、成功したいという願いに突き動かされ、目標を立てて達成するまれな才能を持っています。根底にある恐れは、成果がなければ自分には価値がないということであり、そのため「自分が何者か」と「何をしているか」を混同してしまうことがあります。そのエネルギーは太陽神経叢と結びついています。太陽神経叢は個人の力、自信、自己肯定感の中心です。このセンターが健やかなとき、意欲は承認への欲求からではなく、本当の自己価値から湧き出てきます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;タイプ4 – 個性的な人&lt;/b&gt;&lt;br&gt;&lt;br&gt;個性的な人は、本当の自分を見つけ、意味と美しさに満ちた人生を送りたいという願いに突き動かされています。根底にある恐れは、自分ならではの意味を持たないこと、平凡であること、他の人が持っているように見える何かが自分には欠けていることです。そのエネルギーは喉のセンターと結びついています。喉のセンターは本来の自己表現、コミュニケーション、真実を語ることの中心です。このセンターが自由に流れているとき、深い感情は内に閉じ込められたままではなく、言葉や芸術、率直な対話となって表に出てきます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;タイプ5 – 調べる人&lt;/b&gt;&lt;br&gt;&lt;br&gt;調べる人は、世界を理解し、その中で有能で力のある存在でありたいという願いに突き動かされています。根底にある恐れは、無力であること、圧倒されること、踏み込まれることであり、そのため自分の時間、エネルギー、プライバシーを大切に守ります。そのエネルギーは眉間のセンターと結びついています。眉間のセンターは洞察、知覚、内なる知の中心です。このセンターが澄んでいるとき、鋭い観察は安全な距離に置かれたままではなく、分かち合い活かすことのできる知恵へと成熟します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;タイプ6 – 忠実な人&lt;/b&gt;&lt;br&gt;&lt;br&gt;忠実な人は、安心と支えと導きを求める願いに突き動かされ、信頼する人や集団に深く献身します。根底にある恐れは、支えを失い、予測できない世界にひとり取り残されることであり、そのため何がうまくいかなくなりうるかを先回りして探ります。そのエネルギーは、基本的な信頼、安心、安全という側面でのルートセンターと結びついています。この土台がしっかりしているとき、警戒心はほどけ、自分自身と人生への穏やかな信頼へと変わります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;タイプ7 – 熱中する人&lt;/b&gt;&lt;br&gt;&lt;br&gt;熱中する人は、幸せでありたい、満たされたい、自由でありたいという願いに突き動かされ、好奇心とユーモア、そして機転の利く創意に富んだ頭で人生に向き合います。根底にある恐れは、奪われること、閉じ込められること、痛みから抜け出せなくなることであり、そのため多くの選択肢を開いたままにし、物事が重くなると次へ移っていきます。そのエネルギーは仙骨のセンターと結びついています。仙骨のセンターは喜び、自発性、創造性、感情のしなやかさの中心です。このセンターのバランスがとれているとき、喜びは落ち着きのないものではなく、深く長続きするものになります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;タイプ8 – 挑戦する人&lt;/b&gt;&lt;br&gt;&lt;br&gt;挑戦する人は、自分自身と大切な人たちを守り、自分の人生の主導権を握っていたいという願いに突き動かされています。根底にある恐れは、傷つけられること、支配されること、他人の思うままにされることであり、そのため率直さと強さをもって世界に向き合います。そのエネルギーは、意志、自律、主張するエネルギーという側面での太陽神経叢と結びついています。このセンターのバランスがとれているとき、むき出しの力は、他の人のための余地を残す、安定した寛大なリーダーシップへと変わります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;タイプ9 – 平和をもたらす人&lt;/b&gt;&lt;br&gt;&lt;br&gt;平和をもたらす人は、内なる安定と心の平穏、そして周りの人々や世界との調和を求める願いに突き動かされています。根底にある恐れは喪失と別離であり、そのため対立を避け、他の人の望みに溶け込もうとします。そのエネルギーはクラウンセンターと結びついています。クラウンセンターは一体感、超越、霊的な平和の中心です。このセンターが目覚めているとき、平和をもたらす人の穏やかさは、自分自身に対して眠り込むための手段ではなく、生き生きとした、今ここにあるものになります。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>このタイプのエネルギーが滞ったり過剰に働いたりすると、内なる批判者が主導権を握ります。改革する人は、まず自分に、やがて周りのすべての人に対して厳格で要求の多い人になり、小さなミスさえ失敗の証拠のように感じられます。怒りを表に出すことはめったになく、礼儀正しさと自制の陰に押しとどめるため、それは顎や肩、腰の緊張として体に溜まりがちです。仕事は終わりのない修正リストとなり、休むことは許されないように感じられ、楽しみはすべてが完璧になるまで先延ばしにされますが、そのときは決して来ません。他人に説教をしたり、正しいやり方は一つしかないと言い張ったりして、自分の基準の陰で孤独を感じることもあります。ここではグラウンディングが大いに役立ちます。ゆっくりとした散歩、大地の上で裸足で過ごす時間、そして本当の休憩を含む安定した日課です。何かを「これで十分」と認めること、苛立ちが恨みに固まる前に落ち着いて言葉にすること、友人に向けるような忍耐で自分自身に接することで、エネルギーは落ち着き、再び流れ始めます。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>このタイプのエネルギーが滞ったり過剰に働いたりすると、与えることが自由ではなくなります。人を助ける人は愛されるために与えるようになり、自分以外の全員の必要を先回りして察し、自分がしてきたことを心の中でそっと数えるようになります。その気遣いが報われなかったり気づかれなかったりすると、傷つきと恨みが募り、ときには不満や遠回しの圧力として口に出され、ときには飲み込まれて、やがて疲れ果ててしまいます。「いいえ」と言うこと、助けを求めること、褒め言葉を受け取ることが苦手で、自分の価値の感覚は他人の機嫌によって上がったり下がったりします。胸が締めつけられ、呼吸が浅くなることもあり、自分の休息がいつも後回しになるため疲れが溜まっていきます。バランスは、注意の一部を自分の内側に向けることから始まります。毎日自分の必要に気づくこと、すぐにお返しをしようとせずに助けを受け取ること、そして優しくも明確な境界線を引くことです。自分自身も含めた思いやりは、より誠実で、より長続きします。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>このタイプのエネルギーが滞ったり過剰に働いたりすると、達成する人は自分を成果やイメージと同一視するようになります。毎日はタスクや目標、他人との比較で埋め尽くされ、心の中の問いは「どう感じているか」から「どう見えるか」へと変わっていきます。疲れのサインをすべて無視して働き続け、食事や睡眠を抜き、認められそうなことなら何にでも自分を合わせ、やがて本当の気持ちや望みとのつながりを失ってしまうことがあります。立ち止まることが脅威に感じられ、休息は時間の無駄とみなされ、成功しても思ったほどの満足は得られません。競争心が人を遠ざけてしまうこともあります。太陽神経叢が滞ると、自信のなさ、先延ばし、人に見られることへの恐れといった、逆の形で現れることもあります。意識してペースを落とすこと、毎週少し目標のない時間を確保すること、人に感心されることではなく自分が本当に望むことを定期的に問いかけることが助けになります。何を成し遂げたかではなく、ありのままの自分として大切にされることが、内なる炎をよみがえらせます。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>このタイプのエネルギーが滞ったり過剰に働いたりすると、個性的な人は内側にこもり、自分の気分に没頭するようになります。誰からも理解されず、誰とも違うと感じ、欠けているように見えるものを恋い焦がれ、自分の人生を他人の人生と比べてしまうことがあります。感情は表現されるかわりに何度も反芻され、日々の務めは内なるドラマの前では色あせて見えます。喉が詰まって言葉が出てこなかったり、突然、劇的な形であふれ出したりすることもあります。引きこもることは傷つくことから身を守ってくれますが、孤独と憂うつを深めもし、何ひとつ十分に本物だと感じられないために創作が止まってしまうこともあります。バランスは、シンプルで正直な表現を通して戻ってきます。感じていることを率直に言葉にすること、書くこと、歌うことや口ずさむこと、そして評価を下さずに毎日小さな何かをつくることです。穏やかな習慣と自然の中で過ごす時間は、心が日常の暮らしの中で再びくつろげるよう助けてくれます。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>このタイプのエネルギーが滞ったり過剰に働いたりすると、調べる人は頭の中に引きこもります。情報を集め、分析し、準備をしますが、始めるのに十分なほど知ることは決してできないかのように、行動をためらいます。時間やエネルギー、感情は切り詰めて配分され、人との関わりは限られた蓄えへの要求のように感じられることがあります。よそよそしくなったり秘密主義になったりし、体とのつながりを失って、決まった時間に食べること、体を動かすこと、眠ることを忘れてしまうこともあります。思考は夜遅くまで堂々めぐりを続け、頭は重く、体のほかの部分は遠く感じられます。眉間のセンターが負担過多になると洞察は考えすぎに変わり、滞ると内なる方向感覚が曇ってしまいます。助けになるのは実際的で体を使うことです。定期的な運動、決まった時間のシンプルな食事、画面から離れた静かな時間、そして考えがまとまりきる前に信頼できる人とアイデアを分かち合うことです。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>このタイプのエネルギーが滞ったり過剰に働いたりすると、忠実な人の警戒心は不安へと変わります。何がうまくいかなくなりうるかを思い描き、確認しては確認し直し、規則や権威、他の人に確かさを求めますが、やがてそれらをも疑ってしまいます。信頼と疑念がめまぐるしく入れ替わり、ある日は支えにしがみつき、翌日にはそれに反発することもあります。決断は先送りにされ、心はいつまでも届かない安心の言葉を求め続けます。体は警戒態勢のまま過ごし、お腹はこわばり、眠りは浅く、まるで地面が安定していないかのように脚が落ち着かないこともあります。こうした絶え間ない心配は、本人にとっても身近な人にとっても疲れるものです。バランスは体と今この瞬間から始まります。お腹までゆっくり息を吸い込むこと、床に触れる足の裏を感じること、予測できる一日のリズムを保つことです。自分の判断で小さな決断を下し、物事がどれほど何度もうまくいってきたかに気づくことで、信頼は一歩ずつ取り戻されていきます。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>このタイプのエネルギーが滞ったり過剰に働いたりすると、熱中する人は一つの体験から次の体験へと駆け回ります。計画は増えていき、注意は散らばり、もっと刺激的なものが現れるとすぐにプロジェクトは放り出されます。退屈や悲しみは、絶え間ない刺激によって避けられます。もっと活動を、もっと娯楽を、もっと将来の計画を、というように。明るい表面の下では落ち着きのなさが募り、約束ごとが罠のように感じられることもあります。体は刺激過多でありながら同時に疲れていることがあり、睡眠は不規則になり、疲労の初期のサインは見過ごされます。逆に仙骨のセンターが滞ると、喜びや創造性がしぼみ、人生が味気なく感じられます。バランスは、一つのことを十分に味わえるまでそこにとどまることから生まれます。始めたことを最後までやり遂げること、静かな夜を自分に許すこと、感情から逃げずにそれに気づくこと、シンプルな楽しみをゆっくり味わうことです。求めている満足をもたらすのは、量ではなく深さです。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>このタイプのエネルギーが滞ったり過剰に働いたりすると、挑戦する人の強さは支配へと変わります。さらに強く押し進め、すぐに対立し、他人が設けたものであれ自分の体が示すものであれ、限界を受け入れることが難しくなります。怒りはたやすく燃え上がり、弱さは強がりの陰に隠れるため、周りの人は守られていると感じるよりも、圧倒されていると感じるかもしれません。多くを背負い込みすぎ、疲れを無視し、休息を弱さとみなして、常に戦う構えで生きることもあります。仕事や食べ物、その他の習慣に行き過ぎが現れることもあり、まるで激しさだけが生きている実感を得る唯一の方法であるかのようです。逆に意志が滞ると無力感を覚え、使われないエネルギーは苛立ちに変わります。バランスは、強さを意識して使うときに戻ってきます。反応する前に一呼吸おくこと、激しさを体を動かす活動に向けること、そして信頼できる人に自分の柔らかな感情を見せ、助けてもらうことです。支配するのではなく守ることで、その力の奥にある寛大な心がよみがえります。</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>このタイプのエネルギーが滞ると、平和をもたらす人は自分自身に対して眠り込んでしまいます。同意することで対立を避け、自分の優先事項を後回しにし、本当に大切なことのかわりに決まりきった作業や小さな気晴らしで一日を埋めてしまいます。自分の望みや意見、さらには怒りとのつながりまで失うことがあり、その怒りは静かな頑固さとなって表れます。無気力が忍び寄り、体は重く、始めることが難しく、方向感覚のないまま時間が過ぎていきます。外側の穏やかさが内側の麻痺を覆い隠し、人間関係は心地よくても距離のあるものにとどまります。エネルギーが過剰に働くと、体や日常生活から遠く離れ、夢や抽象的な考えの中へ漂っていくこともあります。バランスは、小さく具体的な一歩から始まります。毎日一つ自分の望みを言葉にしてそれを実行すること、定期的に体を動かすこと、一日にシンプルな枠組みを保つこと、そして合わないことには「いいえ」と言うことです。本当の平和には、自分自身も含まれています。</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>バランスがとれているとき、改革する人は賢明で公正で、物事を見極める力があります。高い基準はそのままですが、それを忍耐とユーモアをもって保ち、ミスは失敗ではなく学びの一部とみなされます。穏やかな目的意識から行動し、自分が正しいと示す必要なしに正しいことを行い、人や状況が不完全であってもなお良いものでありうると受け入れます。その存在は安定して地に足がついており、周りの人はこの人になら頼れると感じます。かつて批判に向かっていたエネルギーは実際的な奉仕となり、改善できることは改善し、それ以外は手放し、正すことではなく手本を示すことで人を励まします。休息と楽しみは、一日の中で自然な居場所を見つけます。</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>バランスがとれているとき、人を助ける人は条件をつけずに愛します。見返りが必要だからではなく、そうしたいから与え、思いやりや助け、感謝も同じように心を開いて受け取ることができます。自分の必要を知り、それを大切にしているので、その温かさは消耗するものではなく、安定したものになります。その共感は的確で、相手が本当に必要としているものを差し出し、ときには一歩下がって、相手が自分の道を見つけられると信じることを意味します。周りの人間関係は、より自由でより誠実なものになります。ハートセンターは両方向に開いており、思いやりは他の人に届くのと同じくらい自然に自分自身にも届くので、その優しさには静かで長続きする強さが宿ります。</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>バランスがとれているとき、達成する人は自分らしく、自信に満ち、心から人を勇気づける存在です。今も目標や達成を楽しみますが、自分自身の価値観に沿って選び、自分の価値を証明するためにそれらを必要とはしなくなっています。罪悪感なしに休み、不確かさを認め、他の人の成功を自分のことのように心から祝うことができます。そのエネルギー、自信、実践的な力は意味のあるプロジェクトに注がれ、その効率のよさはイメージのためではなく人のために役立てられます。周りの人はその姿に励まされて成長していきます。太陽神経叢は温かく安定しており、自己肯定感はありのままの自分に根ざし、意欲は称賛されたいという欲求ではなく、静かな内なる炎から生まれます。</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>バランスがとれているとき、個性的な人は創造的で、感情に正直で、深い人間味にあふれています。自分の感情をよく知り、それに流されることなく、明確に、そして優しく表現することができます。欠けているものを探すかわりに、痛みを伴う部分も含めて、日々の暮らしと自分自身の経験の中に意味と美しさを見いだします。その感受性は贈り物となり、他の人の感情を理解し、その人が「わかってもらえた」と感じられるよう助けます。自分の真実を飾らずに語り、心を込めて耳を傾け、内なる世界を芸術や対話へと変えていきます。喉のセンターは自由に流れ、アイデンティティは人と違うことではなく、自分らしさに根ざしています。</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>バランスがとれているとき、調べる人は洞察に富み、頭脳明晰で、先見性があります。好奇心と深い集中力は本当の理解へとつながり、知っていることを他の人が活かせる形で分かち合おうとします。世界と関わるのに十分な力が自分にあると感じ、自分のエネルギーは回復すると信じています。体や人とのつながりを保ち、人生をただ観察するのではなくそこに参加し、自分の洞察に基づいて行動します。その穏やかで客観的なまなざしは、周りの人が状況をより明確に見るのを助けます。眉間のセンターは開かれて静かで、知識は知恵へと変わり、内なる知がシンプルで揺るぎない確信をもって決断を導きます。</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>バランスがとれているとき、忠実な人は勇敢で、信頼でき、温かい人です。自分の内側に安心できる場所を見つけたので、良い助言に心を開きつつ、自分の判断を信頼することができます。問題を予見する才能は実際的な知恵となり、分別をもって備えたあとは心配を手放します。信じる人々や大義に献身し、周りに協力と安心、そして居場所の感覚を生み出します。疑いに足を引っ張られることはもうなく、すべてが確かでなくても行動することができます。ルートセンターはしっかりと落ち着き、体はリラックスしながらも目覚めていて、その忠誠心はひとりにされる恐れからではなく、自由に差し出されます。</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>バランスがとれているとき、熱中する人は喜びにあふれ、感謝に満ち、深く今ここに存在しています。好奇心と創造性はそのままですが、焦点が定まっており、一つの体験、一人の人、一つのプロジェクトにとどまり、そこに豊かさを見いだすことができます。人生には困難な感情もあると受け入れ、逃げ出さずにそれを通り抜けることができるので、その幸せは本物で長続きするものになります。たくさんのアイデアは具体的な成果となり、その楽観性は周りの人々を元気づけます。シンプルな楽しみを存分に味わい、どこで足るを知るべきかをわかっています。仙骨のセンターは自由に流れ、自発性と遊び心は安定によって釣り合いがとれ、満足は内側から湧いてきます。</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>バランスがとれているとき、挑戦する人は寛大で、守る力があり、懐の深い人です。その大きな強さは、抑制をもって、他の人のために使われます。自分を守れない人のために立ち上がり、人々が成長できる場をつくります。自分の柔らかな面を見せ、過ちを認め、ふさわしいときには他の人に先導を任せられるだけの自信があります。その率直さは厳しさを伴わない正直さであり、その存在は安心感を与えます。自分の体の限界を尊重し、必要なときには休みます。意志と心が協力し合い、自律と主張するエネルギーはより大きな目的に仕え、そのリーダーシップは力強さと優しさを兼ね備えています。</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>バランスがとれているとき、平和をもたらす人は穏やかで、今ここにいて、自分自身の人生に対してすっかり目覚めています。その平和は、もはや対立を避けることで手に入れるものではありません。自分の立場を落ち着いて保ちながら、本当に開かれた心で他の人の話に耳を傾けることができます。自分が何を望んでいるかを知り、辛抱強く受容的でありながら、安定したエネルギーでそれに向かって行動します。人々はそばにいると安らぎ、異なる意見をまとめる天性の才能を持っています。体とも、他の人とも、自分より大きな何かともつながっています。クラウンセンターは開かれ、その穏やかさは生き生きとしています。一体感と霊的な平和は、静かなひとときだけでなく、日々の暮らしの中で感じられます。</translation>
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
        <translation>相対単位</translation>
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
        <translation>エネルギー</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>作成日時（長さ）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>最近のスキャン</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>送信...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>ユーザーに送信</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>日付で絞り込み</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>種類で絞り込み</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>切り取って別のカルテに貼り付け</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>測定を貼り付け</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>テキストを入力...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>測定の送信先となる %1 ユーザーのログイン ID を入力してください。</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>測定の送信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> この測定は送信済みです。</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> ログイン ID が無効です。</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>測定を送信しました。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>測定を削除しますか?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>次の測定はまだダウンロードされていないため、除外しました: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>作成日時（長さ）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>測定ファイルの読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>ダウンロードしたファイルが破損しています。</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>エネルギースキャン</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>送信元ユーザー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>作成日時（長さ）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>受信したスキャン</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>ビフォー・アフター</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>瞑想スキャン</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続エラー。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>戻り値が無効です。</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>エクスポートのオプション</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>パラメーターとセクターを 1 つ以上選択してください</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>画像を読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>画像のサイズを変更...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>画像をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 画像 (*.jpg *jpeg)
PNG 画像 (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>すべて既読にする</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>右目</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>右耳、鼻、上顎洞</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>顎、歯（右側）</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲状腺、咽頭、喉頭、気管</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>顎、歯（左側）</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上顎洞</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左目</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>脳ゾーン（皮質）</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊椎 – 頸部</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊椎 – 胸部</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊椎 – 腰部</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>仙骨、前立腺</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>仙骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盤、前立腺</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盤</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>虫垂</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>上行結腸</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>横行結腸</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸部ゾーン、呼吸器系</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>胆嚢</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臓</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎臓</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>脳ゾーン（血管）</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>下垂体</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>膵臓</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>副腎</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖器系</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臓</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神経系</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>視床下部</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>回腸</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸器系</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸器系</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臓</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>下行結腸</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>S状結腸</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直腸、前立腺</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左腎臓</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹部ゾーン</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>心臓の左側</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>心臓の右側</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>画像の編集</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>指の画像を削除</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積 (C)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>エネルギー (C)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>内部面積</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>内部ノイズ (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>正規化面積</translation>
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
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外側輪郭の面積</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>ノイズレベル</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>開始角度</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>終了角度</translation>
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
        <translation>内部面積</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>内部ノイズ (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>正規化面積</translation>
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
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外側輪郭の面積</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>エネルギー (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>開始輪郭インデックス</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>終了輪郭インデックス</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>右親指</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>右人差し指</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>右中指</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>右薬指</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>右小指</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>左親指</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>左人差し指</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>左中指</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>左薬指</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>左小指</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>右手の親指</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>右手の人差し指</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>右手の中指</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>右手の薬指</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>右手の小指</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>左手の親指</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>左手の人差し指</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>左手の中指</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>左手の薬指</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>左手の小指</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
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
        <translation>画像なし</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>レポートのオプション</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>Lumetra について</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>エネルギーバランス</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経センター</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <source>description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>歯</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>陰陽の経絡</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>臓器とシステムの機能状態</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>画像プレビュー</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>ピクセル数</translation>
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
        <translation>内側輪郭</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>外側輪郭</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>発光の幅</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続エラー。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>戻り値が無効です</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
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
        <translation>色</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>ラベルなし</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空のラベル</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>ラベルの編集...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>ラベル [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>ラベルを削除しますか?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>ラベルの間隔</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>接尾辞</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>凡例</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>身体活動</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>栄養</translation>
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
        <translation>生活リズム</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>ホルモン活動</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>やや低</translation>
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
        <translation>この領域は、腰、骨盤周り、下丹田（重心）の状態と直接関係しています。日中に座っている時間が長く運動不足の人が多いため、最も負担を受けやすいのは脊椎です。</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>食習慣には、食べ物の質、食べる量、食事のタイミングという三つの大切な側面があります。これらすべてに気を配ることで、生活の質が高まります。ここでは、消化と、摂取した食べ物や飲み物のろ過にかかわる臓器を見ていきます。</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>私たちは屋内で長い時間を過ごすため、「死んだ」空気を吸い、過剰な電磁場や、ときには放射線その他の有害物質にさらされています。ここでは呼吸器系と、体全体の「ノイズ」を見ていきます。</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>絶え間ないストレス、加速する生活のペース、過剰な情報は、エネルギー・ストレス・バランスのレベルや神経系の働きに影響します。ここでは心理的なバランスも考慮します。</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>現代の睡眠は、ブルーライトや照明、コンピューターやスマートフォンの使いすぎによって大きく乱されています。乱れた睡眠リズムの影響を最も受けるのは脳と目です。</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>ホルモンは体内の多くのプロセスを制御し、エネルギーレベルを調整しています。過度な性行為、内分泌の乱れ、その他多くの要因がホルモンのエネルギーを消耗させることがあります。</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>生活領域</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;身体の活力 &amp;amp; 動きを高めるホリスティックなライフスタイル&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;体を動かすことを、毎日の祈りにしましょう。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;毎日の運動：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;毎日歩く：&lt;/b&gt;一定のペースで30～45分、できれば屋外で日の光を浴びながら。&lt;/li&gt;&lt;li&gt;&lt;b&gt;座りっぱなしを中断する：&lt;/b&gt;45～60分ごとに立ち上がり、肩を回して背中を伸ばす。&lt;/li&gt;&lt;li&gt;&lt;b&gt;あらゆる機会を活かす：&lt;/b&gt;階段を使い、近い距離は歩くか自転車で移動し、買い物の荷物は自分で持つ。&lt;/li&gt;&lt;li&gt;&lt;b&gt;楽しく動く：&lt;/b&gt;ダンスや水泳、子どもと遊ぶことも立派な運動です。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;治療的な運動：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;朝のモビリティ：&lt;/b&gt;腰、股関節、背骨をやさしくストレッチする10分間。&lt;/li&gt;&lt;li&gt;&lt;b&gt;体幹の強化：&lt;/b&gt;プランクやブリッジを短時間、定期的に行うと、骨盤と腰が支えられます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ゆっくりした実践：&lt;/b&gt;ヨガ、太極拳、気功は、筋力とバランス、そして下丹田への意識を育てます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;バランス練習：&lt;/b&gt;歯を磨きながら片足で立つ。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;その他のヒント：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;まずウォーミングアップ：&lt;/b&gt;体を使う前には関節をほぐし、終わったらクールダウンする。&lt;/li&gt;&lt;li&gt;&lt;b&gt;しっかり休む：&lt;/b&gt;筋肉はトレーニングの合間に強くなるので、軽めの日を計画し、十分に眠る。&lt;/li&gt;&lt;li&gt;&lt;b&gt;正しく座る：&lt;/b&gt;足裏を床にぴったりつけ、腰はひざより少し高く、画面は目の高さに。&lt;/li&gt;&lt;li&gt;&lt;b&gt;体の声を聴く：&lt;/b&gt;違和感は、無理に続けるのではなくペースを落とすようにというサインです。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;消化の火を燃やし &amp;amp; 食の調和を整えるホリスティックなライフスタイル&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;何を、いつ、どう食べるかで、食べ物は純粋なエネルギーに変わります。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;食事のタイミング（太陽とともに食べよう！）：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;温かいスタート：&lt;/b&gt;起きてから2時間以内に、軽くて温かい朝食を。&lt;/li&gt;&lt;li&gt;&lt;b&gt;主な食事は昼に：&lt;/b&gt;太陽が最も高いとき、消化力も最も強くなります。&lt;/li&gt;&lt;li&gt;&lt;b&gt;軽い夕食：&lt;/b&gt;早めに、シンプルに食べ、寝る3時間ほど前には食べ終える。&lt;/li&gt;&lt;li&gt;&lt;b&gt;規則正しい時間：&lt;/b&gt;毎日ほぼ同じ時間に食事をとり、だらだらと間食を続けない。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;黄金のルール：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;新鮮で丸ごと：&lt;/b&gt;旬の食材を使った手料理を選び、野菜、全粒穀物、豆類をたっぷりと。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ほどほどの量：&lt;/b&gt;腹八分目に近いと感じたら箸を置く。&lt;/li&gt;&lt;li&gt;&lt;b&gt;落ち着いて食べる：&lt;/b&gt;座って、よく噛んで、画面は食卓から遠ざけ、一食一食に意識を向ける。&lt;/li&gt;&lt;li&gt;&lt;b&gt;水は食間に：&lt;/b&gt;食事と一緒にたくさん飲むのではなく、主に食事と食事の間に水を飲む。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;消化を助けるもの：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;白湯：&lt;/b&gt;朝の一杯の白湯が、消化をやさしく目覚めさせます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;台所のスパイス：&lt;/b&gt;ショウガ、クミン、フェンネル、コリアンダーが消化の火を支えます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;短い散歩：&lt;/b&gt;食後に10分ほど軽く歩くと消化を助け、体が軽く保たれます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;軽めの夜：&lt;/b&gt;一日の遅い時間には、重いもの、揚げ物、甘すぎるものを控えめに。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;住環境と調和するホリスティックなライフスタイル&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;あなたを取り巻く環境が、あなたの回復を形づくります。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;グラウンディング &amp;amp; アーシング：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;裸足の時間：&lt;/b&gt;できるときはいつでも、芝生や砂、土の上を数分間歩く。&lt;/li&gt;&lt;li&gt;&lt;b&gt;屋外での休憩：&lt;/b&gt;短い時間でも、1日に何度か外に出る。&lt;/li&gt;&lt;li&gt;&lt;b&gt;緑の時間：&lt;/b&gt;週に少なくとも2時間は、公園や森、水辺で過ごす。&lt;/li&gt;&lt;li&gt;&lt;b&gt;マインドフルな一歩：&lt;/b&gt;散歩中は、足の下の地面と肌に触れる空気に意識を向ける。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;自然の要素：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;新鮮な空気：&lt;/b&gt;毎朝毎晩、数分間窓を大きく開ける。&lt;/li&gt;&lt;li&gt;&lt;b&gt;植物：&lt;/b&gt;観葉植物は室内の空気をさわやかにし、部屋の雰囲気を和らげます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;自然素材：&lt;/b&gt;できる範囲で、木、綿、麻、ウールを選ぶ。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;住まい：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;機器を減らす：&lt;/b&gt;スマートフォンや電子機器は寝室に置かず、夜は無線ネットワークを切る。&lt;/li&gt;&lt;li&gt;&lt;b&gt;日光：&lt;/b&gt;日中はカーテンを開け、できれば窓の近くで仕事をする。&lt;/li&gt;&lt;li&gt;&lt;b&gt;すっきりした空間：&lt;/b&gt;片づいた、物の少ない部屋は心を落ち着かせます。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;水の療法：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;きれいな水：&lt;/b&gt;ろ過した水を、常温か温かい状態で、一日を通して少しずつ飲む。&lt;/li&gt;&lt;li&gt;&lt;b&gt;温冷シャワー：&lt;/b&gt;シャワーの最後に30秒ほど冷たい水を浴びる。&lt;/li&gt;&lt;li&gt;&lt;b&gt;自然の水辺：&lt;/b&gt;機会があれば、湖や川、海で泳いだり、そのほとりを歩いたりする。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;心の明晰さ &amp;amp; 感情のバランスを高めるホリスティックなライフスタイル&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;心の平穏は、ほかのすべての健康の柱の土台です。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;呼吸 &amp;amp; 心のプラクティス：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;ゆっくりした呼吸：&lt;/b&gt;1日2回、吐く息を長めにした穏やかな腹式呼吸を5分間。&lt;/li&gt;&lt;li&gt;&lt;b&gt;瞑想：&lt;/b&gt;毎朝10分間の静かな時間が神経系を落ち着かせます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ひと息つくポイント：&lt;/b&gt;食事、電話、会議の前に、意識して3回呼吸する。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ボディスキャン：&lt;/b&gt;眠る前に、頭から足先までゆっくりと意識を移し、緊張を手放す。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;マインドフルな暮らし：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;情報ダイエット：&lt;/b&gt;ニュースやSNSを見る時間を決め、一日の最初と最後の1時間は見ないようにする。&lt;/li&gt;&lt;li&gt;&lt;b&gt;一度に一つ：&lt;/b&gt;一つの作業を終えてから次に取りかかる。&lt;/li&gt;&lt;li&gt;&lt;b&gt;自然：&lt;/b&gt;公園を少し歩くだけでも、屋外で過ごす時間は注意力を回復させ、緊張を和らげます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;本当の休憩：&lt;/b&gt;90分ごとに画面から離れて、少し休む。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;感情のデトックス：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;日記：&lt;/b&gt;気にかかっていることを数分間書き出し、ノートを閉じたら、それはそっと置いておく。&lt;/li&gt;&lt;li&gt;&lt;b&gt;つながり：&lt;/b&gt;信頼できる人と定期的に話し、必要なときには支えを求める。&lt;/li&gt;&lt;li&gt;&lt;b&gt;創造的な発散：&lt;/b&gt;音楽、絵を描くこと、ダンスが感情を動かしてくれます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;感謝：&lt;/b&gt;どんなに小さくても、よかったことを三つ書き留めて一日を終える。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;深く回復力のある睡眠を取り戻すホリスティックなライフスタイル&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;睡眠は体に備わった回復システムです。そのリズムを大切にしましょう。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;最適なタイミング：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;早寝：&lt;/b&gt;体が自然に落ち着いていく午後10時から11時の間に床につく。&lt;/li&gt;&lt;li&gt;&lt;b&gt;一定のリズム：&lt;/b&gt;週末も含め、毎日同じ時刻に起きる。&lt;/li&gt;&lt;li&gt;&lt;b&gt;朝の光：&lt;/b&gt;起きたらすぐに顔に日の光を浴びて、体内時計を整える。&lt;/li&gt;&lt;li&gt;&lt;b&gt;くつろぎの1時間：&lt;/b&gt;夜の最後の1時間は、休息へとゆっくり静かに移っていく時間にする。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;眠る前の習慣：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;画面をオフ：&lt;/b&gt;寝る1時間前にはスマートフォンやパソコンをしまい、照明を落とす。&lt;/li&gt;&lt;li&gt;&lt;b&gt;涼しく暗い部屋：&lt;/b&gt;寝室は静かで暗く、少し涼しく、換気のよい状態に保ち、仕事ではなく眠るために使う。&lt;/li&gt;&lt;li&gt;&lt;b&gt;穏やかな夜：&lt;/b&gt;温かいハーブティー、軽い読書、やさしいストレッチ、または温かい足湯を。&lt;/li&gt;&lt;li&gt;&lt;b&gt;一日を手放す：&lt;/b&gt;寝る前に明日の予定を紙に書き出し、頭を休ませる。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;ボーナス：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;短い昼寝：&lt;/b&gt;日中の昼寝は20分以内にし、午後3時より前にとる。&lt;/li&gt;&lt;li&gt;&lt;b&gt;早めの軽い夕食：&lt;/b&gt;寝る少なくとも3時間前には食べ終え、正午以降はコーヒーを避ける。&lt;/li&gt;&lt;li&gt;&lt;b&gt;日中の活動：&lt;/b&gt;日中に体を動かし、外の空気に触れると、夜に眠りにつきやすくなります。&lt;/li&gt;&lt;li&gt;&lt;b&gt;寝床での呼吸：&lt;/b&gt;吐く息を長めにした、ゆっくりと均等な呼吸が、体を休息へと切り替えるのを助けます。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;ホルモン &amp;amp; 体内リズムを整えるホリスティックなライフスタイル&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;ホルモンの調和は、あなたの活力を静かに支える設計者です。&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;生活リズムを合わせる：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;規則正しい毎日：&lt;/b&gt;食事、活動、睡眠の時間を一定にすると、体内リズムが安定します。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ストレスを減らす：&lt;/b&gt;続くストレスはホルモンバランス全体を乱すので、毎日少しでも回復の時間を計画する。&lt;/li&gt;&lt;li&gt;&lt;b&gt;光と闇：&lt;/b&gt;朝の日光と暗い夜が、自然な周期を支えます。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;運動 &amp;amp; チェック：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;適度な運動：&lt;/b&gt;エネルギーを消耗させる激しいトレーニングではなく、定期的で楽しめる運動を。&lt;/li&gt;&lt;li&gt;&lt;b&gt;筋力とストレッチ：&lt;/b&gt;筋力トレーニングとヨガのような穏やかな実践を組み合わせる。&lt;/li&gt;&lt;li&gt;&lt;b&gt;健康診断：&lt;/b&gt;特にエネルギーや周期の変化に気づいたときは、定期的に医師に数値を調べてもらう。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;サプリメント &amp;amp; 補助：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;まずは自然な食事から：&lt;/b&gt;健康的な脂質、ミネラル、ビタミンを変化に富んだ食事からとる。&lt;/li&gt;&lt;li&gt;&lt;b&gt;種子と葉物野菜：&lt;/b&gt;亜麻仁、かぼちゃの種、ごま、葉物野菜が毎日の食事を豊かにします。&lt;/li&gt;&lt;li&gt;&lt;b&gt;飲む前に相談：&lt;/b&gt;どんなサプリメントも、資格のある専門家に相談してから。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;性ホルモン &amp;amp; 生殖ホルモンのサポート：&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;節度：&lt;/b&gt;休息と回復を求める体の声を尊重する。&lt;/li&gt;&lt;li&gt;&lt;b&gt;温める：&lt;/b&gt;特に寒い季節は、腰と骨盤を温かく保つ。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ふれあい：&lt;/b&gt;愛情と心の親密さが、ホルモンのエネルギーを養います。&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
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
        <translation>ページを開く Web ブラウザーを起動できませんでした。次のアドレスをご自身で開いてください:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>ページを開く</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>ログイン ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>ログイン情報を保存</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>接続しない場合</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>オフラインで作業</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れの場合</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>このバージョンではオフラインスキャンを利用できません。</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>このコンピューターではパスワードを保存できません: パスワードを安全に保管するキーリングサービスがありません。ログイン ID のみ保存されます。</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>このバージョンではデバイス設定を利用できません。</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>データソースを初期化できません。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>ログイン ID またはパスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>古いバージョンの %1 ソフトウェアをお使いです。%1 を更新してください。</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>サーバーがログインを拒否しました（エラーコード %1）。</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続エラー。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>サーバーからの応答が無効です。</translation>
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
        <translation>手動スケール</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File...</source>
        <translation>ファイルを開く...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1 ファイル (*.kvx);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>測定を停止してください。</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>アップロード中は閉じられません。</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>デバッグ情報を保存しています</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>しばらくお待ちください。少し時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>マイアカウント</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>デバッグ情報を保存...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>1 本指</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>データベース</translation>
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
        <translation>受信</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>オフライン測定をアップロード</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>録画した動画</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>デバッグ情報を表示...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>デバイスの調整</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1 の新しいバージョン（&lt;b&gt;%2&lt;/b&gt;）が利用可能です。今すぐダウンロードしてインストールしますか?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>測定の送信中は閉じられません。</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>ラベルの編集</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X 軸の目盛りを拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X 軸の目盛りを縮小</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>選択範囲を保存</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>選択範囲を新しいファイルに保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y 軸の目盛りを拡大</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y 軸の目盛りを縮小</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>選択範囲を印刷</translation>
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
        <translation>印刷</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>選択範囲を切り取りますか?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>ファイルが変更されています。
変更を保存しますか?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>変更を保存できませんでした。変更が失われないよう、ウィンドウは開いたままにします。</translation>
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
        <translation>影響区間とバックグラウンド区間の始めと終わりにラベルを付けてください。計算の結果、これらの区間の統計的な差が評価されます。ラベルはマウスの右ボタンで追加します。</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>ラベルの編集</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X 軸の目盛りを拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X 軸の目盛りを縮小</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y 軸の目盛りを拡大</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y 軸の目盛りを縮小</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>ポイント数</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>偏差 S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>スチューデントの t 検定</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>マン・ホイットニーの U 検定</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>環境の活動レベル</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>相対単位</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>低活動 / ジオパシックストレス</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>利用しない</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>大きく減速させ、エネルギーを奪う</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>低い活動</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>瞑想</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>代謝を緩やかにし、落ち着かせる</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>通常の活動</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>睡眠、エネルギーの回復、余暇</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>通常の機能的活動を維持する</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>高い活動</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>仕事、スポーツ</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>代謝を活性化する</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>過活動</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>過剰な活性化、急速な消耗</translation>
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
        <translation>ストレスレベルの無秩序な変動</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>環境の種類</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>人への影響</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>環境の活動レベル（相対単位）</translation>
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
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>ラベルの編集</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X 軸の目盛りを拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X 軸の目盛りを縮小</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>選択範囲を保存</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>選択範囲を新しいファイルに保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y 軸の目盛りを拡大</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y 軸の目盛りを縮小</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>選択範囲を印刷</translation>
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
        <translation>クラウド</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>動画を再生</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>選択範囲を切り取りますか?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>ファイルが変更されています。
変更を保存しますか?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>変更を保存できませんでした。変更が失われないよう、ウィンドウは開いたままにします。</translation>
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
        <translation>相対単位</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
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
        <translation>エントロピー</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>中間面積</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>個人の自己実現のレベル。</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>自信があり、誰にも何かを証明する必要を感じていません。目標の達成に集中しています。</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>社会や身近な人に自分を示したい、証明したいという欲求があります。</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>他人からどう見られているかに強い不安を抱いているか、生活の変化によってパニック状態にあります。</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>落ち込んでいるか、疲れ切っていて、誰にどう思われても気にならない状態です。</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>社会の中で専門家やリーダーとして自分を示したいという欲求。</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>自分自身や身近な人に何かを証明したいという欲求。</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>社会的な自己認識の安定性、社会環境の快適さ。</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>リラックスしていて、人生を信頼し、身の回りの快適さに満足しています。</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>同じくらい重要な課題をいくつか抱えていて、成功に確信が持てません。</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>安心感の喪失や人生の大きな変化によってストレスを受けています。</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>疲れ果てていて、自分の快適さや人間関係を改善する気力がありません。</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>仕事や創作のために、活気のある友好的な外部環境を求める欲求。</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>自分と愛する人の快適さ、一人の時間、または肌の触れ合いを求める欲求。</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>状況のコントロール。</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>心が落ち着いていてコントロールの必要がないか、具体的な状況をコントロールしています。</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>一度に多くの変化が起きており、出来事の偶然性が高い状態です。</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>不合理な恐れや、コントロールできない不利な出来事によってパニック状態にあります。</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>疲れていて、心理的・感情的に消耗している可能性があります。状況をコントロールすることはできません。</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>社会の中で管理・統制したいという欲求。</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>家庭の中で管理・統制したいという欲求。</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>感情の不安定さ。</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>感情的なつながりに満足しており、注意は具体的な対象に向いています。</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>移り気な性格か、感情的に手のかかる対象を同時にいくつも抱えています。</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>強いストレス、パニック、不安定な心理・感情状態。</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>疲れて落ち込んでおり、感情を表に出さず、支えも求めていません。</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>人々全般への思いやりや愛にかかわる仕事、または理念。</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>すべての感情を向ける特定の身近な人がいて、その人から温かい気持ちが返ってくることを期待しています。</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>コミュニケーションへの準備度。</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>調和の取れた状態です。コミュニケーションの必要はありませんが、拒んでもいません。</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>コミュニケーションの欲求とその準備ができていないこととの葛藤、またはコミュニケーション不足。</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>コミュニケーションの欲求とその準備ができていないこととの強い葛藤があり、パニックを引き起こしています。</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>非常に疲れていて、心理的・感情的に消耗している可能性があり、コミュニケーションの準備ができていません。</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>社会とコミュニケーションを取りたいという欲求。</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>身近な人とだけ、または 1 つのテーマについてだけコミュニケーションを取りたいという欲求。</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>意識と潜在意識のバランス。</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>落ち着いていて不安がなく、人生を左右する決断も控えていません。</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>はっきりしない危険や多くの気がかりな事柄について不安を抱いています。</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>パニック発作を起こしやすく、不安の状態が不安定です。</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>1 つの対象に対する不合理な恐れ、または必要な情報がないまま決断を迫られている状態。</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>社会や仕事における不確実な状況の中で、事態の展開を予測すること。</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>個人的な目標に関する不確実な状況の中での事態の予測、または身近な人を直観的に感じ取ること。</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>知的集中のレベル。</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>知的な集中を必要とする課題に取り組んでいます。</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>移り気な性格か、同程度の知的課題を同時にいくつも抱えています。</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>ストレス、病気、または薬物などの影響で集中力が低下し、注意散漫になっています。</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>非常に疲れていて、知的な活動に取り組めません。</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>仕事や社会的に重要な目的のために、課題に知的に集中する必要性。</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>個人的な目的のために課題に知的に集中する必要性、または使命感による高揚。</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>安定したサイコダイナミクス: 調和の取れた安定した状態で、1 つの目標に集中しています。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>流動的なサイコダイナミクス: 多くの課題や感情的に重要な対象に同時に取り組んでいます。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>不安定なサイコダイナミクス: 変動が大きく、神経系が弱く、動機が次々に移り変わります。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>過活動と強い情緒的興奮。激しい身体活動が必要です。</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>すぐに立ち上がって行動に移せる状態です。</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>抑制が強い状態です: 瞑想状態、深い集中、または強い疲労。軽い活動が必要です。</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>座ってじっくり集中する仕事に向いている状態です。</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>興奮と抑制のプロセスがバランスしています。</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>サイコダイナミクスのレベル</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>ニューロダイナミクス特性</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>興奮プロセスが優位</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>抑制プロセスが優位</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>結果を準備しています</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>しばらくお待ちください。少し時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>指を再計算しています</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>キャリブレーションデータがないか、古くなっています。キャリブレーションを行ってください。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>&lt;b&gt;右手の親指 (1R)&lt;/b&gt; を電極に当ててください。&lt;br /&gt;&lt;br /&gt;次に &lt;b&gt;スキャン&lt;/b&gt; ボタンを押してください。</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;右手の親指&lt;/b&gt;をデバイスのレンズに置き、スペースキーを押すか、&lt;b&gt;スキャン&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>1 本指</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>対象物をデバイスのレンズに置き、スペースキーを押すか、&lt;b&gt;スキャン&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>スキャンする指を選択してください</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>連続スキャン</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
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
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>自動クリーン</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーン</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>楕円を上へ</translation>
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
        <translation>リセット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>エネルギー (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>スキャンが完了しました。&lt;b&gt;分析&lt;/b&gt;をクリックして送信してください。</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>%1 秒お待ちください...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;をデバイスのレンズに置き、スペースキーを押すか、&lt;b&gt;スキャン&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>データの計算中にエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>指の画像を削除しますか?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>指の画像が入っているフォルダーを選択</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>現在の指を変更して再計算しますか?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>画像 %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;お待ちください。バックグラウンドを評価しています。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>オフラインモードでは計算と表示を利用できません。オフラインで Sattrel スキャンを行い、%1 ソフトウェアにログインして結果を確認してください。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>測定を停止しますか?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>キャリブレーションに失敗しました。</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>金属シリンダーの位置と、キャリブレーションワイヤーの両端の接触を確認して、もう一度お試しください。このメッセージが再び表示される場合は、販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>金属シリンダーを取り外し、ガラス電極の周りを換気してから、金属シリンダーを元に戻してください。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>%n 秒後に次のサイクルが始まります</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>キャリブレーションが完了しました。</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>デバイスをリセットしました。</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>%1 デバイスが見つかりません。</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>デバイスをコンピューターに接続してください。</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>ファン</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>デバイスを選択</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>ファン (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>まだ何も記録されていません。今停止すると記録は残りません。測定を停止しますか?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>金属シリンダーをデバイスのレンズ窓にセットし、&lt;b&gt;開始&lt;/b&gt;をクリックしてください。キャリブレーションの前に、ガラス面を乾いた布で拭いてください。</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>画像プレビュー</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>新しい測定</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>オフラインモード</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. 人または環境の名前を入力:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>既存のユーザーの名前、生年月日、性別を、アカウントの情報どおりに正確に入力してください。「オフラインで作業」の欄に新しいユーザーの情報を入力した場合は、次回のログイン時に新しいプロフィールが自動的に作成されます。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>入力を始めてください...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. スキャンの種類を選択:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>1 本指スキャン</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>旧データをインポート</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>追加情報</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>スキャンを保存しました。結果を見るには、ソフトウェアにログインして&lt;b&gt;アップロード&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>測定を停止してください。</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>すべての画像を保存</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>画像 %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（パラメーター）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（指）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>（統計）</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>画像の保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(指 %1、%2)</translation>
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
        <translation>非常に低</translation>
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
        <translation>非常に高</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臓</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>結腸 – 下行</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>結腸 – S状</translation>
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
        <translation>結腸 – 上行</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>結腸 – 横行</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>回腸</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>膵臓</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臓</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>胆嚢</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>下垂体</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>副腎</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊椎 – 頸部</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊椎 – 胸部</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊椎 – 腰部</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>仙骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盤</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖器系</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>腎臓</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>耳、鼻、上顎洞</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>咽頭、喉頭、気管</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>虫垂</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>脳ゾーン（血管）</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸器系</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>胸部ゾーン</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>視床下部</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神経系</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臓</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>右目</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左目</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>顎、歯</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>脳ゾーン（皮質）</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹部ゾーン</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>目</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>前立腺</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>泌尿生殖器系（左）</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>泌尿生殖器系（右）</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左腎臓</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎臓</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>呼吸器系（左）</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>呼吸器系（右）</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>胸部ゾーン（左）</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>胸部ゾーン（右）</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>頭部</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>内分泌系</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>筋骨格系</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>消化器系</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>心の陰</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺の陰</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝の陰</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾の陰</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>腎の陰</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包の陰</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小腸の陽</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大腸の陽</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>胆の陽</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃の陽</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦の陽</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱の陽</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>ヴァータ</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>ピッタ</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>カパ</translation>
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
        <translation>第一切歯（右上・中切歯）</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>第二切歯（右上・側切歯）</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>犬歯（右上）</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>第一小臼歯（右上）</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>第二小臼歯（右上）</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>第一大臼歯（右上）</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>第二大臼歯（右上）</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>第三大臼歯（親知らず）</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>第一切歯（左上・中切歯）</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>第一切歯（左上・側切歯）</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>犬歯</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>第一小臼歯（左上）</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>第二小臼歯（左上）</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>第一大臼歯（左上）</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>第二大臼歯（左上）</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>切歯（左下・中切歯）</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>切歯（左下・側切歯）</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>犬歯（左下）</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>第一小臼歯（左下）</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>第二小臼歯（左下）</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>第一大臼歯（左下）</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>第二大臼歯（左下）</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>切歯（右下・中切歯）</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>第二切歯（右下・側切歯）</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>犬歯（右下）</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>第一小臼歯（右下）</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>第二小臼歯（右下）</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>第一大臼歯（右下）</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>第二大臼歯（右下）</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸器系</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>心の陰</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>五行: 火</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>大脳皮質</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>視床下部と下垂体</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>自律神経支配の臓器</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>発汗、嗅覚</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>活動の最大 11～13 時、最小 23～1 時</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>心は血と血管をつかさどり、神を宿します。</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>身体のアンバランス: 動悸、胸の痛み、血行不良、眠りが浅い、多汗。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>感情のアンバランス: 不安、焦燥感、喜びの欠如、気持ちを表現しにくい。</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>バランスが取れているとき: 喜び、温かさ、明晰な思考、他者への開かれた心。</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺の陰</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>五行: 金</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>体液とエネルギーの循環</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>肺と皮膚から内因性の毒素と余分な粘液を排出</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>皮膚と毛髪の状態の管理</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>副交感神経系の一部を制御</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>活動の最大 3～5 時、最小 15～17 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>身体のアンバランス: 咳、息切れ、風邪をひきやすい、乾燥肌、声が弱い。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>感情のアンバランス: 悲嘆、悲しみ、過去へのとらわれ。</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>バランスが取れているとき: 開かれた心、受容、手放す力。</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝の陰</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>五行: 木</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>代謝と再生</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>体のエネルギーのバランスを保つ</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>生理的な活動に応じて血流を調整</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>関節の腱と靭帯の状態</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>目と脳の皮質下部位の一部を制御</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>活動の最大 1～3 時、最小 13～15 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>身体のアンバランス: 頭痛、筋肉や腱の緊張、目の疲れ、胃腸の不調。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>感情のアンバランス: 怒り、イライラ、欲求不満。</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>バランスが取れているとき: 忍耐、計画性、優しさ、柔軟性。</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾の陰</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>五行: 土</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>消化と腸での栄養吸収</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>（食物から得た）エネルギーの配分</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>体液の運搬</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>血液と筋肉の状態</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>同化ホルモン</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>活動の最大 9～11 時、最小 21～23 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>身体のアンバランス: 食欲不振、膨満感、疲労、筋力低下、あざができやすい。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>感情のアンバランス: 心配、考えすぎ、自信のなさ。</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>バランスが取れているとき: 地に足が着いている、他者への気遣い、明確な集中。</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>腎の陰</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>五行: 水</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>泌尿生殖機能</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>骨と神経組織の状態</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>生殖機能</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>左の経絡は主に泌尿器系、右の経絡は生殖器系とホルモン系に対応</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>活動の最大 17～19 時、最小 5～7 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>身体のアンバランス: 腰痛、手足の冷え、頻尿、スタミナ不足。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>感情のアンバランス: 恐れ、不安感、意志力の欠如。</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>バランスが取れているとき: 勇気、決断力、静かな強さ。</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包の陰</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>心血管系への調節作用</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>同化プロセス</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>血管の状態</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>活動の最大 19～21 時、最小 7～9 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>身体のアンバランス: 胸の締め付け感、脈の乱れ、循環の問題。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>感情のアンバランス: 傷つきやすさ、人を信頼しにくい、人間関係での警戒心。</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>バランスが取れているとき: 温かい人間関係、健全な境界、感情的な安心感。</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小腸の陽</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>十二指腸と小腸での消化</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>腸での水分吸収</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>交感神経系の機能</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>活動の最大 13～15 時、最小 1～3 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>身体のアンバランス: 腹痛、吸収不良、肩や首のこり。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>感情のアンバランス: 混乱、大事なこととそうでないことの区別がつきにくい。</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>バランスが取れているとき: 明確な判断、優れた識別力。</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大腸の陽</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>大腸から食物の残りかす、内毒素、余分な粘液を排出</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>泌尿生殖器系の働きに関与</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>活動の最大 5～7 時、最小 17～19 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>身体のアンバランス: 便秘または軟便、肌の問題、鼻づまり。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>感情のアンバランス: 頑固さ、執着、手放せない。</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>バランスが取れているとき: 解放、再生、秩序の感覚。</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>胆の陽</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>胆嚢の機能</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>脳の皮質下部位の一部を制御</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>活動の最大 23～1 時、最小 11～13 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>身体のアンバランス: 側頭部の頭痛、脂肪の消化不良、股関節や関節のこわばり。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>感情のアンバランス: 優柔不断、恨み、臆病。</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>バランスが取れているとき: 決断力、主体性、優れた判断力。</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃の陽</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>胃の機能</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>結合組織の代謝</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>活動の最大 7～9 時、最小 19～21 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>身体のアンバランス: 胸やけ、吐き気、食欲の乱れ、食後の胃もたれ。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>感情のアンバランス: 心配、支えられていない感覚、落ち着きのなさ。</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>バランスが取れているとき: 満足感、信頼性、人を育む姿勢。</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦の陽</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>エネルギーの回復</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>異化</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>ホルモン系に関係</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>活動の最大 21～23 時、最小 9～11 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>身体のアンバランス: 体温の変動、むくみ、ホルモンの乱れ。</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>バランスが取れているとき: 均一な温かさ、良好な適応、体の各部の調和。</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱の陽</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>腎臓</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>活動の最大 15 時～17 時</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>身体のアンバランス: 背中や首のこわばり、排尿の問題、後頭部の頭痛。</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>感情のアンバランス: 恐れ、せっかち、嫉妬。</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>バランスが取れているとき: 持久力、落ち着き、安定したエネルギー。</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>コントロール：</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>ページサイズ</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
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
        <translation>ページ番号</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>ページ番号を表示</translation>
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
        <translation>中央</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>ヘッダーとフッター</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>フッター</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm（%3x%4 インチ）</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 インチ</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 画像 (*.jpg *jpeg)
PNG 画像 (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>エネルギースキャン分析</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（パラメーター）</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>（エネルギースキャン分析）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（指）</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>歯</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>臓器とシステム</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>指とセクター</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>オプションを 1 つ以上選択してください</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>臓器とシステム</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>指とセクター</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>%1 へようこそ</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>一覧は空です</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>プログラムのウィンドウを読み込めません (%1)。プログラムを再インストールしてください。</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;全般&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;ファイル名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;作成日時&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;更新日時&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;ユーザー情報&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;名前&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;性別&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;生年月日&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;メモを追加&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>ディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 にはさらに空き容量が必要です。古いファイルや不要なファイルを削除して、ディスクの空き容量を増やしてください。

空き容量 %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel ファイル (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>バイト</translation>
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
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>保存せずに閉じる</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>アップデータープログラムがインストールされていません。</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>アップデータープログラム %1 が見つからないか、実行できません。</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>アップデータープログラム %1 を起動できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>選択...</translation>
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
        <translation>その他...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>デバイスが接続されました</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>デバイスが切断されました</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>ホストに接続しています</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>リモート接続が確立されました</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>リモート接続が閉じられました</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>接続エラー: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>バイトを読み取り中... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>バイトを書き込み中... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>画像処理パラメーターを設定しています...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>ダウンロードは %2 バイト中 %1 バイトで終了しました。</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_jp.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_jp.html</translation>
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
        <translation>縦横比を維持</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>画像のサイズ変更</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>画像の幅</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>画像の高さ</translation>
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
        <translation>1 秒ごと</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>%1 秒ごと</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>サーバー上に測定を作成できません。管理者に連絡してください。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>ログイン ID またはパスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>サーバーへの接続エラー。
インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ダイナミック</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>デバイスの画像サイズが変わりました: この記録の動画はここで終わります。</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>何も記録されませんでした: バックグラウンドの評価中に、最初のサンプルより前に記録が終了しました。</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>サーバーが記録を受け付けませんでした: %1記録はオフラインスキャンとして保存されており、後でアップロードできます。</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続エラー。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>測定データに誤りがあり、計算できません。</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>サーバーが拒否しました（エラーコード %1）。</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>サーバーが直前の記録を受け付けませんでした: %1この記録はオフラインスキャンとして保存されており、後でアップロードできます。</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>デバイスを選択</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>一覧から選択:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>選択したデバイス:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>適切なデバイスを選択してください</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>フォルダー名を入力</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>有効なフォルダーを選択してください</translation>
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
        <translation>テーマ</translation>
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
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>大きいツールバーアイコン</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経センター</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>カラー表示</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>シンプル表示</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>プロット</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>プロットのパラメーター</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>目盛り</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>秒を表示</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>ポイントを表示</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>メインタブ</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>比較タブ</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>ラベルの色</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>選択時の色</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>画像を共有</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>共有中にエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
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
        <translation>情報</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>ファイル %1 を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>簡易エディター</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>フォントを選択</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>文字の色</translation>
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
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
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
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>期間:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>ストレス</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>自動スケール</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>身体リズム</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>感情リズム</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>知性リズム</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>デバイスの調整</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>更新リストのアドレスは https である必要があります（このコンピューターでのみ通常の http を使用可能）</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>新しいバージョンを自動的にインストールできませんでした。</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>%1 からダウンロードできます</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>更新リストのアドレスがありません</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>未アップロード</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>アップロード中...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>アップロード済み</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>オフライン測定</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>ファイル %1 の読み込み中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続エラー。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>ログイン ID またはパスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>測定データに誤りがあり、計算できません。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>測定を削除しますか?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>ファイル %1 の保存中にエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>1 本指</translation>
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
        <translation>エネルギースキャン分析</translation>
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
        <translation>一覧は空です</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>全体</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>ファイル総数 100 / サイズ 400Mb / 空き容量 10Gb</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>フレームをエクスポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>フレームをエクスポートしています。お待ちください</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>ファイル総数: &lt;b&gt;%1&lt;/b&gt;（&lt;b&gt;%2&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>空き容量: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>動画の保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>次の動画を「%1」に保存できませんでした:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>ファイルを削除しますか?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>次の動画を削除できませんでした:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>ファイル「%1」のフレームのエクスポート中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>次のビデオのフレームをエクスポートできませんでした:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>スキャンファイル %1 を読み取れません。</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>この種類のスキャンはまだ表示できません。</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>%1 のスキャンを表示できません。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1 ファイル (*.kvx);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>ファイル %1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>指の表示</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等値線</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>セクターを表示</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>輪郭を表示</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>楕円の寸法</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内円の半径</translation>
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
        <translation>エネルギー (C)、×10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>内部ノイズ、%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小強度:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均強度:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>ピーク強度:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>スペクトル幅:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>ヒストグラムの位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>ピクセル数:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>スペクトルのパラメーター</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>放電エネルギー</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>出力レベル</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>進み</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>すべてのセクター</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>指の画像を保存</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;面積&lt;/b&gt; - 被写体が発する光量子の量（コンピューター単位: ピクセル）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;面積 (C)&lt;/b&gt; - LUMI グラムの発光面積とキャリブレーションシリンダーの発光面積の比（セクターまたは画像全体）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;正規化面積 &lt;/b&gt;- LUMI グラムの面積と内側の楕円の面積の比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;強度&lt;/b&gt; - 発光の平均エネルギー（コンピューター単位）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;内部ノイズ&lt;/b&gt; - LUMI グラムの内側輪郭内の光の量。生体の活動の特徴を表します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;エネルギー&lt;/b&gt; - 光のエネルギー（単位: 10&lt;sup&gt;-2&lt;/sup&gt; ジュール）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;エネルギー (C)&lt;/b&gt; - セクターの角度の大きさで補正したエネルギー。</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC（エントロピー係数）&lt;/b&gt; - LUMI グラムの外側輪郭と内側輪郭の比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;FC（形状係数）&lt;/b&gt; - 次の式で計算します: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S。L は LUMI グラムの外側輪郭の長さ、S は LUMI グラムの面積です。</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>セクターまたは画像全体の計算パラメーターの基準値。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>エネルギー (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>非常に低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最適</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>高め</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(指 %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>ログの表示</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>単語単位</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>ファン オン</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>ファンのタイムアウト</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>黒レベル [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>ゲイン [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>放電エネルギー [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>周波数、x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>出力レベル [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>出力レベル</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>進み</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>ケーブル</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>ファン オン</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>ファンのタイムアウト</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>左カット</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>人を追加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>人の編集</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>ラベルを削除しますか?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>ジュール (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Joules (×10ˉ²)</source>
        <translation>ジュール (×10ˉ²)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>エネルギー %1 ジュール (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>エネルギー %1 ジュール (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>ラベルの編集</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>左右の手</translation>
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
        <translation>%1の指の青い線の垂直位置を確認してください。</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>指の発光の一部が切れています。%1の指を画像フレームの中心に近づけてください。</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>両方の指が正しく置かれているか確認してください。画像の大きさの差が大きすぎます。</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>%1と%2の指が同じ力で正しい位置に押し当てられているか確認してください。画像の大きさの差が大きすぎます。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>電極上の%1の指の押し方と位置が正しいか確認してください。親指の内接楕円は、他の指より小さくならないようにしてください。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>電極上の%1の人差し指、中指、薬指の押し方と位置が正しいか確認してください。内接楕円の大きさはほぼ同じになるはずです。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>電極上の%1の指の押し方と位置が正しいか確認してください。小指の内接楕円は、他の指より大きくならないようにしてください。</translation>
    </message>
</context>
</TS>
