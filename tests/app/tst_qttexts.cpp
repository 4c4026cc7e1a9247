// Qt's own windows in every language the program offers: the menu of a text field, the file and
// folder dialogs, the colour dialog, the print, page setup and print preview dialogs and the key
// names of menu shortcuts show no English text where the language has a word of its own. Each
// dialog is built once in English and once in the language; the texts are compared in the order
// the dialog holds its widgets, so a text left in English is named with the English it shows.
#include "languageitem.h"
#include "languagemanager.h"
#include "lumetraresources.h"

#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The texts a person reads in a widget and its children: labels, buttons, group and tab titles,
// list headers, choice lists, actions and tool tips, without the accelerator marks.
QStringList shownTexts(QWidget *root)
{
    QStringList texts;
    const auto add = [&texts](QString text) {
        text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
        text.replace(QStringLiteral("&&"), QStringLiteral("&"));
        texts.append(text.trimmed());
    };
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        add(widget->toolTip());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group->title());
        else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // Paper names are names ("Letter / ANSI A", "JIS B5"), which most languages keep.
            if (combo->objectName() == QLatin1String("pageSizeCombo"))
                continue;
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            if (header->model()) {
                const int count = header->orientation() == Qt::Horizontal ? header->model()->columnCount()
                                                                          : header->model()->rowCount();
                for (int i = 0; i < count; ++i)
                    add(header->model()->headerData(i, header->orientation()).toString());
            }
        }
        for (QAction *action : widget->actions()) {
            add(action->text());
            add(action->toolTip());
        }
    }
    for (QAction *action : root->findChildren<QAction *>()) {
        add(action->text());
        add(action->toolTip());
    }
    return texts;
}

QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        QString text = action->text();
        text.remove(QLatin1Char('&'));
        texts.append(text);
        texts.append(action->shortcut().toString(QKeySequence::NativeText));
    }
    return texts;
}

// Texts that read the same in English and in some languages, or are no words at all.
bool sameEverywhere(const QString &text)
{
    static const QStringList names = {
        QStringLiteral("OK"),  QStringLiteral("PDF"),  QStringLiteral("CUPS"),
        QStringLiteral("RGB"), QStringLiteral("HTML"), QStringLiteral("HTML:"),
        QStringLiteral("Alt"), QStringLiteral("Ctrl"), QStringLiteral("Shift"),
    };
    if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
        return true;
    // A folder's path.
    if (text.startsWith(QLatin1Char('/')))
        return true;
    if (names.contains(text))
        return true;
    // Paper and envelope codes ("A4", "B5 (JIS)"), a printer's device name, a file filter's pattern.
    return text.contains(QRegularExpression(QStringLiteral("^[A-Z]{1,2}\\d+\\b|^\\(?\\*")));
}

// Words a language writes as English does, each checked against the language's usage: German
// "Name", French "Type" and "Options", Dutch "Printer", Spanish and Romanian "Color", the Italian and
// Portuguese colour dialog's abbreviations of saturation and value, the typographic units.
bool sameInLanguage(const QString &code, const QString &text)
{
    static const QHash<QString, QStringList> words = {
        { QStringLiteral("de"), { QStringLiteral("Name"), QStringLiteral("Name:") } },
        { QStringLiteral("es"), { QStringLiteral("Color") } },
        { QStringLiteral("fr"),
          { QStringLiteral("Type"), QStringLiteral("Copies"), QStringLiteral("Options"),
            QStringLiteral("Options >>"), QStringLiteral("Orientation"), QStringLiteral("Portrait"),
            QStringLiteral("Pages") } },
        { QStringLiteral("it"), { QStringLiteral("Sat:"), QStringLiteral("Val:") } },
        { QStringLiteral("nl"),
          { QStringLiteral("Type"), QStringLiteral("Type:"), QStringLiteral("Printer"),
            QStringLiteral("Millimeters (mm)"), QStringLiteral("Inches (in)") } },
        { QStringLiteral("pt"), { QStringLiteral("Sat:"), QStringLiteral("Val:") } },
        { QStringLiteral("ro"), { QStringLiteral("Color") } },
    };
    static const QStringList units = { QString::fromUtf8("Pica (P\u0338)"), QStringLiteral("Didot (DD)"),
                                       QStringLiteral("Cicero (CC)") };
    return units.contains(text) || words.value(code).contains(text);
}

struct Probe
{
    const char *name;
    std::function<QStringList()> texts;
};

QStringList keyNames()
{
    // The keys a menu of the program names that are words rather than the labels printed on the
    // keys ("Home", "Esc", "Tab", "Ctrl" stay as printed in many languages).
    const QList<QKeySequence> keys = {
        QKeySequence(Qt::Key_Left),
        QKeySequence(Qt::Key_Right),
        QKeySequence(Qt::Key_Up),
        QKeySequence(Qt::Key_Down),
        QKeySequence(Qt::Key_Space),
        QKeySequence(Qt::CTRL | Qt::Key_Left),
        QKeySequence(Qt::ALT | Qt::Key_Space),
    };
    QStringList names;
    for (const QKeySequence &key : keys)
        names.append(key.toString(QKeySequence::NativeText));
    return names;
}

const QVector<Probe> &probes()
{
    static const QVector<Probe> list = {
        { "text field menu",
          [] {
              QLineEdit field(QStringLiteral("text"));
              std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
              return menuTexts(menu.get());
          } },
        { "text area menu",
          [] {
              QTextEdit area(QStringLiteral("text"));
              std::unique_ptr<QMenu> menu(area.createStandardContextMenu());
              return menuTexts(menu.get());
          } },
        { "save dialog",
          [] {
              QFileDialog dialog(nullptr, QString(), QDir::tempPath());
              dialog.setOption(QFileDialog::DontUseNativeDialog);
              dialog.setAcceptMode(QFileDialog::AcceptSave);
              dialog.setViewMode(QFileDialog::Detail);
              return shownTexts(&dialog);
          } },
        { "open dialog",
          [] {
              QFileDialog dialog(nullptr, QString(), QDir::tempPath());
              dialog.setOption(QFileDialog::DontUseNativeDialog);
              dialog.setFileMode(QFileDialog::ExistingFile);
              return shownTexts(&dialog);
          } },
        { "folder dialog",
          [] {
              QFileDialog dialog(nullptr, QString(), QDir::tempPath());
              dialog.setOption(QFileDialog::DontUseNativeDialog);
              dialog.setFileMode(QFileDialog::Directory);
              dialog.setOption(QFileDialog::ShowDirsOnly);
              return shownTexts(&dialog);
          } },
        { "colour dialog",
          [] {
              QColorDialog dialog;
              dialog.setOption(QColorDialog::DontUseNativeDialog);
              return shownTexts(&dialog);
          } },
        { "print dialog",
          [] {
              QPrinter printer(QPrinter::HighResolution);
              QPrintDialog dialog(&printer);
              return shownTexts(&dialog);
          } },
        { "page setup dialog",
          [] {
              QPrinter printer(QPrinter::HighResolution);
              QPageSetupDialog dialog(&printer);
              return shownTexts(&dialog);
          } },
        { "print preview",
          [] {
              QPrinter printer(QPrinter::HighResolution);
              QPrintPreviewDialog dialog(&printer);
              return shownTexts(&dialog);
          } },
        { "key names", keyNames },
    };
    return list;
}

} // namespace

class TestQtTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qtWindowsSpeakTheLanguage_data();
    void qtWindowsSpeakTheLanguage();
    void textsBehindAPrinterOrAMistake_data();
    void textsBehindAPrinterOrAMistake();

private:
    std::unique_ptr<LanguageManager> m_languages;
};

void TestQtTexts::initTestCase()
{
    lumetraInitResources();
    m_languages = std::make_unique<LanguageManager>();
    m_languages->initTranslations(QStringLiteral(":/lang"), QStringLiteral("en_US"));
    QVERIFY(m_languages->getLanguagesVector().size() > 20);
}

void TestQtTexts::qtWindowsSpeakTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("probe");
    LanguageManager languages;
    languages.initTranslations(QStringLiteral(":/lang"), QStringLiteral("en_US"));
    for (int i = 1; i < languages.getLanguagesVector().size(); ++i) {
        const QString code = languages.getLanguagesVector().at(i)->locale();
        for (int p = 0; p < probes().size(); ++p)
            QTest::addRow("%s: %s", qPrintable(code), probes().at(p).name) << i << p;
    }
}

void TestQtTexts::qtWindowsSpeakTheLanguage()
{
    QFETCH(int, language);
    QFETCH(int, probe);
    m_languages->setCurrentLangIndex(0);
    const QStringList english = probes().at(probe).texts();
    m_languages->setCurrentLangIndex(language);
    QVERIFY(m_languages->hasQtTranslation());
    const QStringList translated = probes().at(probe).texts();
    QCOMPARE(translated.size(), english.size());
    QStringList untranslated;
    for (int i = 0; i < english.size(); ++i) {
        if (translated.at(i) == english.at(i) && !sameEverywhere(english.at(i))
            && !sameInLanguage(m_languages->getCurrentLanguageLocale(), english.at(i))
            && !untranslated.contains(english.at(i)))
            untranslated.append(english.at(i));
    }
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("in English: \"%1\"").arg(untranslated.join("\", \""))));
}

void TestQtTexts::textsBehindAPrinterOrAMistake_data()
{
    QTest::addColumn<int>("language");
    LanguageManager languages;
    languages.initTranslations(QStringLiteral(":/lang"), QStringLiteral("en_US"));
    for (int i = 1; i < languages.getLanguagesVector().size(); ++i)
        QTest::newRow(qPrintable(languages.getLanguagesVector().at(i)->locale())) << i;
}

// What a dialog shows only with a printer connected (the printer's properties, a duplex conflict) or
// after a mistake (a page range that cannot be read, a file name that cannot be used): no printer is
// here to open those, so the texts are asked of the installed translations as Qt asks them.
void TestQtTexts::textsBehindAPrinterOrAMistake()
{
    QFETCH(int, language);
    static const struct
    {
        const char *context;
        const char *source;
    } texts[] = {
        { "QFileSystemModel",
          "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer characters or no "
          "punctuation "
          "marks." },
        { "QPrintDialog",
          "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define "
          "ranges "
          "and make sure ranges do not intersect with each other." },
        { "QPrintDialog", "Duplex Settings Conflicts" },
        { "QPrintDialog", "Invalid Pages Definition" },
        { "QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?" },
        { "QPrintPropertiesWidget", "Advanced" },
        { "QPrintPropertiesWidget", "There are conflicts in some options. Please fix them." },
        { "QPrintPropertiesDialog", "Advanced Option Conflicts" },
        { "QPrintPropertiesDialog", "Page Setup Conflicts" },
        { "QPrintPropertiesDialog", "Printer Properties" },
        { "QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?" },
        { "QPrintPropertiesDialog",
          "There are conflicts in some advanced options. Do you want to fix them?" },
    };
    m_languages->setCurrentLangIndex(language);
    QStringList untranslated;
    for (const auto &text : texts) {
        if (QCoreApplication::translate(text.context, text.source) == QLatin1String(text.source))
            untranslated.append(QStringLiteral("%1: %2").arg(text.context, text.source));
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
