#pragma once

// The offered languages (English built in, one per ":/lang/lumetra_*.qm" translation), the
// start choice from "lang/sellang" or the system locale, and run-time switching: a switch
// reinstalls the translator, stores the code, rebuilds the TranslatedTables and emits
// currentLangIndexChanged once. The application engine owns one and forwards its properties.
// GUI thread only.

#include <QObject>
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

    // The code of a translation file name: after the first "_", before the last ".".
    static QString codeFromFileName(const QString &fileName);

public slots:
    void setCurrentLangIndex(int value);

signals:
    void currentLangIndexChanged();

private:
    void clear();

    QVector<LanguageItem *> m_items;
    QVector<QTranslator *> m_translators;
    int m_currentIndex = -1;
};
