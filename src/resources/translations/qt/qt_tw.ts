<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<!-- Only the texts Qt's own file of this language leaves in English; Qt's file gives the rest. -->
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Double Sided Printing</source>
        <translation>雙面列印</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>長邊裝訂</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>短邊裝訂</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Architect A</source>
        <translation>Architect A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Architect B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Architect C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Architect D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Architect E</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>信封型 長形 3 號</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>信封型 長形 4 號</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>信封型 邀請函</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>信封型 義大利</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>信封型 角形 2 號</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>信封型 角形 3 號</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>信封型 洋形 4 號</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>德國連續報表紙 (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>德國 Legal 連續報表紙 (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>美國連續報表紙 (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Legal Extra</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Letter Extra</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Letter Plus</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Letter Small</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 大 32K</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Super A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Super B</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>小報 Extra</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Eisu Shift</source>
        <translation>英數 Shift</translation>
    </message>
    <message>
        <source>Eisu toggle</source>
        <translation>英數切換</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>韓文</translation>
    </message>
    <message>
        <source>Hangul Banja</source>
        <translation>韓文半形</translation>
    </message>
    <message>
        <source>Hangul End</source>
        <translation>韓文結束</translation>
    </message>
    <message>
        <source>Hangul Hanja</source>
        <translation>韓文漢字</translation>
    </message>
    <message>
        <source>Hangul Jamo</source>
        <translation>韓文字母</translation>
    </message>
    <message>
        <source>Hangul Jeonja</source>
        <translation>韓文全形</translation>
    </message>
    <message>
        <source>Hangul PostHanja</source>
        <translation>韓文後置漢字</translation>
    </message>
    <message>
        <source>Hangul PreHanja</source>
        <translation>韓文前置漢字</translation>
    </message>
    <message>
        <source>Hangul Romaja</source>
        <translation>韓文羅馬字</translation>
    </message>
    <message>
        <source>Hangul Special</source>
        <translation>韓文特殊符號</translation>
    </message>
    <message>
        <source>Hangul Start</source>
        <translation>韓文開始</translation>
    </message>
    <message>
        <source>Kana Lock</source>
        <translation>假名鎖定</translation>
    </message>
    <message>
        <source>Kana Shift</source>
        <translation>假名 Shift</translation>
    </message>
    <message>
        <source>Massyo</source>
        <translation>抹消</translation>
    </message>
    <message>
        <source>Touroku</source>
        <translation>登錄</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt 是用於跨平台應用程式開發的 C++ 工具組。&lt;/p&gt;&lt;p&gt;Qt 讓同一份原始碼可移植到所有主要的桌面作業系統，也可用於嵌入式 Linux 及其他嵌入式與行動作業系統。&lt;/p&gt;&lt;p&gt;Qt 提供多種授權方式，以符合各種使用者的需求。&lt;/p&gt;&lt;p&gt;若您不想與第三方分享任何原始碼，或因其他原因無法遵守 GNU (L)GPL 的條款，以我們的商業授權合約授權的 Qt 適合用於開發專有／商業軟體。&lt;/p&gt;&lt;p&gt;若您能遵守相應授權的條款與條件，以 GNU (L)GPL 授權的 Qt 適合用於開發 Qt&amp;nbsp;應用程式。&lt;/p&gt;&lt;p&gt;Qt 授權的概要請參閱 &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;。&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd 及其他貢獻者。&lt;/p&gt;&lt;p&gt;Qt 與 Qt 標誌是 The Qt Company Ltd 的商標。&lt;/p&gt;&lt;p&gt;Qt 是 The Qt Company Ltd 以開放原始碼專案方式開發的產品。詳細資訊請參閱 &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>FSI First strong isolate</source>
        <translation>FSI 首個強方向分隔</translation>
    </message>
    <message>
        <source>PDI Pop directional isolate</source>
        <translation>PDI 彈出方向分隔</translation>
    </message>
</context>
</TS>
