#pragma once

// The offered languages (English built in, one per ":/lang/lumetra_*.qm" translation), the
// start choice from "lang/sellang" or the system locale, and run-time switching: a switch
// reinstalls the translator together with Qt's own texts of that language (standard buttons,
// file, colour and print dialogs, key names): "qtbase_<iso>.qm" from Qt's translations folder, left
// out quietly when missing, and our own ":/qtlang/qt_<code>.qm", asked first, for what Qt's file
// lacks or the whole language where Qt has none. It sets the application's layout direction
// from the translation, stores the code,
// rebuilds the TranslatedTables and emits currentLangIndexChanged once. Existing windows get
// QEvent::LanguageChange from Qt. The application engine owns one and forwards its properties.
// GUI thread only.
//
// Ownership: the language items and their translators are children of the manager's parent (the
// engine), or of the manager itself when it has none; the manager deletes them when it goes or
// rebuilds the list. It must have that parent from its construction on: being created before
// them, it is deleted before them when the parent deletes its children.

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

class LanguageItem;
class QTranslator;

class LanguageManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentLanguageIndex READ getCurrentLangIndex WRITE setCurrentLangIndex NOTIFY
                   currentLangIndexChanged)
    Q_PROPERTY(QString currentLanguage READ getCurrentLanguage NOTIFY currentLangIndexChanged)
    Q_PROPERTY(QString currentLanguageLocale READ getCurrentLanguageLocale NOTIFY currentLangIndexChanged)
    Q_PROPERTY(QVariant languages READ getLanguages CONSTANT)
    Q_PROPERTY(bool rtl READ getRTL NOTIFY currentLangIndexChanged)

public:
    explicit LanguageManager(QObject *parent = nullptr);
    ~LanguageManager() override;

    // folder: where the translations lie (":/lang" in the program). systemLocale: the locale name
    // to use when nothing is stored (empty: the system's).
    void initTranslations(const QString &folder = QStringLiteral(":/lang"),
                          const QString &systemLocale = QString());

    int getCurrentLangIndex() const { return m_currentIndex; }
    QString getCurrentLanguage() const;
    QString getCurrentLanguageLocale() const;
    QVariant getLanguages() const;
    const QVector<LanguageItem *> &getLanguagesVector() const { return m_items; }
    bool getRTL() const;

    // The translation files in folder ("lumetra_*.qm", any case), by name.
    static QStringList translationFiles(const QString &folder);
    // The code of a translation file name: after the first "_", before the last ".".
    static QString codeFromFileName(const QString &fileName);
    // The ISO name of the locale a language code stands for ("cn" gives "zh_CN", "jp" gives "ja").
    static QString isoLocaleName(const QString &code);
    // The locale of the language the program shows (the code stored in "lang/sellang"; the
    // default locale while none is stored): the order of a date where no format is fixed.
    static QLocale chosenLocale();
    // The code of the language the program starts in: the stored code, or, when none is stored,
    // the language of systemLocale (empty: the system's), as "de" for "de_AT".
    static QString startLanguageCode(const QString &stored, const QString &systemLocale = QString());

    // Where Qt's own translations are read (Qt's translations folder unless set; empty: none).
    // Takes effect at the next switch.
    void setQtTranslationsFolder(const QString &folder) { m_qtTranslationsFolder = folder; }
    // Where our own translations of Qt's texts are read ("qt_<code>.qm", for the languages Qt does
    // not translate, or leaves partly in English; ":/qtlang" unless set; empty: none). They are asked
    // before Qt's file of the language.
    void setOwnQtTranslationsFolder(const QString &folder) { m_ownQtTranslationsFolder = folder; }
    // Whether Qt's own translation of the current language is installed.
    bool hasQtTranslation() const { return m_qtTranslatorInstalled; }

public slots:
    void setCurrentLangIndex(int value);

signals:
    void currentLangIndexChanged();

private:
    void clear();
    QObject *owner();
    void installQtTranslation(const QString &code);

    QVector<LanguageItem *> m_items;
    QVector<QTranslator *> m_translators;
    QTranslator *m_qtTranslator = nullptr;
    QTranslator *m_ownQtTranslator = nullptr;
    bool m_qtTranslatorInstalled = false;
    QString m_qtTranslationsFolder;
    QString m_ownQtTranslationsFolder;
    int m_currentIndex = 0;
};
