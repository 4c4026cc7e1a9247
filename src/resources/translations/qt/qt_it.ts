<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<!-- Only the texts Qt's own file of this language leaves in English; Qt's file gives the rest. -->
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Double Sided Printing</source>
        <translation>Stampa fronte/retro</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Rilegatura sul lato lungo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Rilegatura sul lato corto</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indicare pagine o intervalli separati da virgole. Un intervallo si indica con due numeri separati da un trattino. Es.: 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;Il nome «%1» non può essere usato.&lt;/b&gt;&lt;p&gt;Provare con un altro nome, con meno caratteri o senza segni di punteggiatura.</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 non rispetta la sintassi corretta. Usare &apos;,&apos; per separare intervalli e pagine, &apos;-&apos; per definire gli intervalli, e fare in modo che gli intervalli non si sovrappongano.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Conflitti nelle impostazioni fronte/retro</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Definizione delle pagine non valida</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Le impostazioni fronte/retro sono in conflitto. Correggerle?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Alcune opzioni sono in conflitto. Correggerle.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Conflitti nelle opzioni avanzate</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Conflitti nell&apos;impostazione pagina</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Le opzioni di impostazione pagina sono in conflitto. Correggerle?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Alcune opzioni avanzate sono in conflitto. Correggerle?</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Adjust contrast</source>
        <translation>Regola contrasto</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Channel Down</source>
        <translation>Canale precedente</translation>
    </message>
    <message>
        <source>Channel Up</source>
        <translation>Canale successivo</translation>
    </message>
    <message>
        <source>Launch (G)</source>
        <translation>Avvia (G)</translation>
    </message>
    <message>
        <source>Launch (H)</source>
        <translation>Avvia (H)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Power Down</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>To-do list</source>
        <translation>Elenco attività</translation>
    </message>
    <message>
        <source>Touchpad Off</source>
        <translation>Disattiva touchpad</translation>
    </message>
    <message>
        <source>Touchpad On</source>
        <translation>Attiva touchpad</translation>
    </message>
    <message>
        <source>Touchpad Toggle</source>
        <translation>Attiva/disattiva touchpad</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt è un toolkit C++ per lo sviluppo di applicazioni multipiattaforma.&lt;/p&gt;&lt;p&gt;Qt offre la portabilità di un unico codice sorgente su tutti i principali sistemi operativi desktop. È disponibile anche per Linux embedded e per altri sistemi operativi embedded e mobili.&lt;/p&gt;&lt;p&gt;Qt è disponibile con diverse opzioni di licenza, pensate per soddisfare le esigenze dei nostri diversi utenti.&lt;/p&gt;&lt;p&gt;Qt con il nostro contratto di licenza commerciale è adatto allo sviluppo di software proprietario/commerciale quando non si desidera condividere il codice sorgente con terze parti o non è comunque possibile rispettare i termini della GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt con licenza GNU (L)GPL è adatto allo sviluppo di applicazioni&amp;nbsp;Qt, a condizione di poter rispettare i termini e le condizioni delle rispettive licenze.&lt;/p&gt;&lt;p&gt;Per una panoramica sulle licenze di Qt, consultare &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd e altri collaboratori.&lt;/p&gt;&lt;p&gt;Qt e il logo Qt sono marchi di The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt è un prodotto di The Qt Company Ltd sviluppato come progetto open source. Per ulteriori informazioni, consultare &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>FSI First strong isolate</source>
        <translation>FSI Isolato secondo il primo carattere forte</translation>
    </message>
    <message>
        <source>PDI Pop directional isolate</source>
        <translation>PDI Fine dell&apos;isolato direzionale</translation>
    </message>
</context>
<context>
    <name>QErrorMessage</name>
    <message>
        <source>Critical Error:</source>
        <translation>Errore critico:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informazione:</translation>
    </message>
</context>
</TS>
