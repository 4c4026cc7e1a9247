<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<!-- Only the texts Qt's own file of this language leaves in English; Qt's file gives the rest. -->
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Double Sided Printing</source>
        <translation>الطباعة على الوجهين</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>التجليد على الجانب الطويل</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>التجليد على الجانب القصير</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>حدد الصفحات أو النطاقات مفصولة بفواصل. يُحدَّد النطاق برقمين بينهما شرطة. مثال: 3,5-7,9 يطبع الصفحات 3 و5 و6 و7 و9.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Adjust contrast</source>
        <translation>ضبط التباين</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Launch (G)</source>
        <translation>إطلاق (G)</translation>
    </message>
    <message>
        <source>Launch (H)</source>
        <translation>إطلاق (H)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>مذكرة</translation>
    </message>
    <message>
        <source>To-do list</source>
        <translation>قائمة المهام</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;لا يمكن استخدام الاسم «&#x2068;%1&#x2069;».&lt;/b&gt;&lt;p&gt;جرّب اسمًا آخر بمحارف أقل أو بلا علامات ترقيم.</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>لا يتبع «&#x2068;%1&#x2069;» الصيغة الصحيحة. يرجى استخدام &apos;,&apos; للفصل بين النطاقات والصفحات، و&apos;-&apos; لتحديد النطاقات، مع التأكد من عدم تداخل النطاقات بعضها مع بعض.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>تعارض في إعدادات الطباعة على الوجهين</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>تحديد غير صالح للصفحات</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>توجد تعارضات في إعدادات الطباعة على الوجهين. هل تريد إصلاحها؟</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>توجد تعارضات في بعض الخيارات. يرجى إصلاحها.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>تعارض في الخيارات المتقدمة</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>تعارض في إعداد الصفحة</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>توجد تعارضات في خيارات إعداد الصفحة. هل تريد إصلاحها؟</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>توجد تعارضات في بعض الخيارات المتقدمة. هل تريد إصلاحها؟</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt هي عُدّة أدوات &#x2068;C++&#x2069; لتطوير التطبيقات على مختلف المنصات.&lt;/p&gt;&lt;p&gt;توفر Qt إمكانية نقل شيفرة مصدرية واحدة إلى جميع أنظمة تشغيل الحواسيب المكتبية الرئيسية. وهي متوفرة أيضًا لنظام Linux المضمّن ولغيره من أنظمة التشغيل المضمّنة والمحمولة.&lt;/p&gt;&lt;p&gt;تتوفر Qt بعدة خيارات للترخيص صُممت لتلبية احتياجات مستخدمينا المختلفة.&lt;/p&gt;&lt;p&gt;Qt المرخّصة باتفاقية الترخيص التجاري الخاصة بنا مناسبة لتطوير البرمجيات المملوكة أو التجارية حين لا تريد مشاركة أي شيفرة مصدرية مع أطراف ثالثة أو لا يمكنك الالتزام بشروط &#x2068;GNU (L)GPL&#x2069;.&lt;/p&gt;&lt;p&gt;Qt المرخّصة بموجب &#x2068;GNU (L)GPL&#x2069; مناسبة لتطوير تطبيقات&amp;nbsp;Qt شرط أن تستطيع الالتزام بشروط الرخص المعنية وأحكامها.&lt;/p&gt;&lt;p&gt;يرجى مراجعة &lt;a href=&quot;http://%2/&quot;&gt;&#x2068;%2&#x2069;&lt;/a&gt; للاطلاع على نظرة عامة على ترخيص Qt.&lt;/p&gt;&lt;p&gt;حقوق النشر © %1 لشركة &#x2068;The Qt Company Ltd&#x2069; والمساهمين الآخرين.&lt;/p&gt;&lt;p&gt;Qt وشعار Qt علامتان تجاريتان لشركة &#x2068;The Qt Company Ltd&#x2069;.&lt;/p&gt;&lt;p&gt;Qt منتج لشركة &#x2068;The Qt Company Ltd&#x2069; يُطوَّر بوصفه مشروعًا مفتوح المصدر. راجع &lt;a href=&quot;http://%3/&quot;&gt;&#x2068;%3&#x2069;&lt;/a&gt; لمزيد من المعلومات.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
</TS>
