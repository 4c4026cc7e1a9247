<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<!-- Only the texts Qt's own file of this language leaves in English; Qt's file gives the rest. -->
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Double Sided Printing</source>
        <translation>Oboustranný tisk</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Vazba podél delší strany</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Vazba podél kratší strany</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Stránky</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Zadejte stránky nebo rozsahy oddělené čárkami. Rozsah se zadává dvěma čísly oddělenými pomlčkou. Např.: 3,5-7,9 vytiskne stránky 3, 5, 6, 7 a 9.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;Název „%1“ nelze použít.&lt;/b&gt;&lt;p&gt;Zkuste jiný název, s menším počtem znaků nebo bez interpunkčních znamének.</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 nemá správný zápis. Strany a rozsahy oddělujte znakem &apos;,&apos;, rozsahy zadávejte znakem &apos;-&apos; a dbejte, aby se rozsahy navzájem nepřekrývaly.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Konflikty v nastavení oboustranného tisku</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Neplatné zadání stran</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>V nastavení oboustranného tisku jsou konflikty. Chcete je opravit?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Některé volby jsou ve vzájemném konfliktu. Opravte je, prosím.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Konflikty v pokročilých volbách</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Konflikty v nastavení strany</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Ve volbách nastavení strany jsou konflikty. Chcete je opravit?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Některé pokročilé volby jsou ve vzájemném konfliktu. Chcete je opravit?</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Adjust contrast</source>
        <translation>Upravit kontrast</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendář</translation>
    </message>
    <message>
        <source>Launch (G)</source>
        <translation>Spustit (G)</translation>
    </message>
    <message>
        <source>Launch (H)</source>
        <translation>Spustit (H)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>To-do list</source>
        <translation>Seznam úkolů</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt je sada nástrojů C++ pro vývoj multiplatformních aplikací.&lt;/p&gt;&lt;p&gt;Qt umožňuje přenášet jediný zdrojový kód mezi všemi hlavními operačními systémy pro stolní počítače. Je dostupné také pro vestavěný Linux a další vestavěné a mobilní operační systémy.&lt;/p&gt;&lt;p&gt;Qt je dostupné s několika druhy licencí, aby vyhovělo potřebám našich různých uživatelů.&lt;/p&gt;&lt;p&gt;Qt s naší komerční licenční smlouvou je vhodné pro vývoj proprietárního/komerčního softwaru, jehož zdrojový kód nechcete sdílet se třetími stranami nebo u něhož z jiného důvodu nemůžete dodržet podmínky GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt s licencí GNU (L)GPL je vhodné pro vývoj Qt&amp;nbsp;aplikací, pokud můžete dodržet požadavky a podmínky příslušných licencí.&lt;/p&gt;&lt;p&gt;Přehled licencování Qt najdete na &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd a další přispěvatelé.&lt;/p&gt;&lt;p&gt;Qt a logo Qt jsou ochranné známky společnosti The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt je produkt společnosti The Qt Company Ltd vyvíjený jako projekt s otevřeným zdrojovým kódem. Další informace najdete na &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QErrorMessage</name>
    <message>
        <source>Critical Error:</source>
        <translation>Závažná chyba:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informace:</translation>
    </message>
</context>
</TS>
