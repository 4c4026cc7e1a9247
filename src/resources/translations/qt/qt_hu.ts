<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<!-- Only the texts Qt's own file of this language leaves in English; Qt's file gives the rest. -->
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Double Sided Printing</source>
        <translation>Kétoldalas nyomtatás</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Kötés a hosszú oldalon</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Kötés a rövid oldalon</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Oldalak</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Adja meg az oldalakat vagy tartományokat vesszővel elválasztva. A tartományt két, kötőjellel elválasztott szám adja meg. Pl.: a 3,5-7,9 a 3., 5., 6., 7. és 9. oldalt nyomtatja.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;A(z) „%1” név nem használható.&lt;/b&gt;&lt;p&gt;Próbáljon meg egy másik nevet, kevesebb karakterrel vagy írásjelek nélkül.</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>A(z) %1 formátuma nem megfelelő. Az oldalakat és a tartományokat vesszővel (&apos;,&apos;) válassza el, a tartományokat kötőjellel (&apos;-&apos;) adja meg, és ügyeljen arra, hogy a tartományok ne fedjék egymást.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Ütköző kétoldalas nyomtatási beállítások</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Érvénytelen oldalmegadás</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>A kétoldalas nyomtatás beállításai ütköznek egymással. Szeretné kijavítani őket?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Egyes beállítások ütköznek egymással. Javítsa ki őket.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Ütköző speciális beállítások</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Ütköző oldalbeállítások</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Az oldalbeállítások ütköznek egymással. Szeretné kijavítani őket?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Egyes speciális beállítások ütköznek egymással. Szeretné kijavítani őket?</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Adjust contrast</source>
        <translation>Kontraszt beállítása</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Naptár</translation>
    </message>
    <message>
        <source>Launch (G)</source>
        <translation>(G) indítása</translation>
    </message>
    <message>
        <source>Launch (H)</source>
        <translation>(H) indítása</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Jegyzet</translation>
    </message>
    <message>
        <source>To-do list</source>
        <translation>Teendőlista</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A Qt egy C++ eszközkészlet a keresztplatformos alkalmazásfejlesztéshez.&lt;/p&gt;&lt;p&gt;A Qt egyetlen forráskód hordozhatóságát biztosítja az összes fő asztali operációs rendszer között. Elérhető beágyazott Linux, valamint egyéb beágyazott és mobil operációs rendszerekhez is.&lt;/p&gt;&lt;p&gt;A Qt többféle licencelési lehetőséggel érhető el, amelyeket a különféle felhasználóink igényeihez igazítottunk.&lt;/p&gt;&lt;p&gt;A kereskedelmi licencszerződésünk szerint licencelt Qt olyan zárt vagy kereskedelmi szoftverek fejlesztéséhez megfelelő, amelyeknek a forráskódját nem szeretné megosztani harmadik felekkel, vagy amelyeknél más okból nem tudja betartani a GNU (L)GPL feltételeit.&lt;/p&gt;&lt;p&gt;A GNU (L)GPL szerint licencelt Qt megfelelő a Qt&amp;nbsp;alkalmazások fejlesztéséhez, ha be tudja tartani a vonatkozó licencek feltételeit.&lt;/p&gt;&lt;p&gt;A Qt licencelésének áttekintéséhez nézze meg ezt az oldalt: &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Szerzői jog (C) %1 The Qt Company Ltd. és egyéb közreműködők.&lt;/p&gt;&lt;p&gt;A Qt és a Qt logó a The Qt Company Ltd. védjegyei.&lt;/p&gt;&lt;p&gt;A Qt a The Qt Company Ltd. nyílt forráskódú projektként fejlesztett terméke. További információkért nézze meg ezt az oldalt: &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QErrorMessage</name>
    <message>
        <source>Critical Error:</source>
        <translation>Kritikus hiba:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Információ:</translation>
    </message>
</context>
</TS>
