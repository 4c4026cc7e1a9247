<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<!-- Only the texts Qt's own file of this language leaves in English; Qt's file gives the rest. -->
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>스페이스</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt는 크로스 플랫폼 애플리케이션 개발을 위한 C++ 툴킷입니다.&lt;/p&gt;&lt;p&gt;Qt는 하나의 소스 코드로 모든 주요 데스크톱 운영 체제를 지원하는 이식성을 제공합니다. 임베디드 Linux와 기타 임베디드 및 모바일 운영 체제에서도 사용할 수 있습니다.&lt;/p&gt;&lt;p&gt;Qt는 다양한 사용자의 요구에 맞추기 위해 여러 가지 라이선스로 제공됩니다.&lt;/p&gt;&lt;p&gt;소스 코드를 제3자와 공유하고 싶지 않거나 GNU (L)GPL의 조건을 따를 수 없는 독점/상용 소프트웨어를 개발할 때에는 상용 라이선스 계약에 따른 Qt가 적합합니다.&lt;/p&gt;&lt;p&gt;해당 라이선스의 조건을 따를 수 있다면 GNU (L)GPL에 따른 Qt가 Qt&amp;nbsp;애플리케이션 개발에 적합합니다.&lt;/p&gt;&lt;p&gt;Qt 라이선스 개요는 &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; 페이지를 참조하세요.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd 및 기타 기여자.&lt;/p&gt;&lt;p&gt;Qt와 Qt 로고는 The Qt Company Ltd의 상표입니다.&lt;/p&gt;&lt;p&gt;Qt는 오픈 소스 프로젝트로 개발되는 The Qt Company Ltd의 제품입니다. 자세한 내용은 &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; 페이지를 참조하세요.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
