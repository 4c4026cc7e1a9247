#pragma once

// The base of every report: an HTML template with "[%NAME%]" markers, conditional blocks
// ("<!--ifdef[%FLAG%]-->" ... "<!--endif-->") and module blocks between "<!--modules-->" and
// "<!--modulesend-->", filled from named values (dynamic properties) and flags, plus the named
// pictures the template shows. content() builds the HTML once and keeps it until reset(); the
// report can also lay it onto pages as a PDF or as page pictures. GUI thread only.
//
// Markers are replaced in one pass over the template: a replaced value is never searched for
// further markers. Values that come from a scan file or the account are escaped by the report
// that computes them; the page output loads no picture from a file or the network, only the
// report's own pictures, built-in resources and data: pictures.

#include "datafile.h"
#include "reportitem.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector>

class QPagedPaintDevice;
class ReportPrinter;
class QTextDocument;

class Report : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DataFile *dataFile READ dataFile WRITE setDataFile NOTIFY dataFileChanged)
    Q_PROPERTY(DataFileList dataFileList READ dataFileList WRITE setDataFileList NOTIFY dataFileListChanged)

public:
    explicit Report(QObject *parent = nullptr);

    DataFile *dataFile() const { return m_dataFile; }
    void setDataFile(DataFile *file);
    DataFileList dataFileList() const { return m_dataFileList; }
    void setDataFileList(const DataFileList &list);

    // Loads ":/reports/reports/" + the language variant of the base name (translation context
    // "Report names"; the base name itself without an entry). An unreadable file gives an empty
    // template.
    void setTemplateName(const char *name);
    // The base names of every template the program carries; each translation maps every one of
    // them in "Report names".
    static QStringList templateBaseNames();
    QString templateName() const { return m_templateName; }
    QString templateText() const { return m_templateText; }
    void setTemplateText(const QString &text);
    QString settingsName() const { return m_settingsName; }

    Q_INVOKABLE QVariant reportValue(const QString &name) const;
    Q_INVOKABLE void setReportValue(const QString &name, const QVariant &value);
    Q_INVOKABLE bool reportFlag(const QString &name) const;
    Q_INVOKABLE void setReportFlag(const QString &name, bool value);

    Q_INVOKABLE void addImage(const QString &name, const QImage &img);
    Q_INVOKABLE void addPixmap(const QString &name, const QPixmap &pix);
    Q_INVOKABLE void addImageResources(const QMap<QUrl, QVariant> &reslist);
    Q_INVOKABLE void addImageFromFile(const QString &name, const QString &fileName);
    QMap<QUrl, QVariant> resources() const { return m_resources; }

    QList<ReportItem> modules() const { return m_modules; }
    // Offers only the named modules, in their own order: a scan without the data of the others
    // gets no place for what it does not have.
    void keepModules(const QStringList &ids);
    // Replaces the active list (order = document order). A non-empty list is a selection: should
    // the report later drop every chosen module, the module section stays empty.
    void setActiveModules(const QStringList &ids);
    QStringList activeModules() const { return m_activeModules; }
    bool contain(const QString &id) const { return m_activeModules.contains(id); }

    Q_INVOKABLE QString content();
    Q_INVOKABLE void reset();

    void prepareAndPrintDocument(QPagedPaintDevice &device);
    // The document as prepareAndPrintDocument lays it onto the printer's pages (page size,
    // margins, picture and table sizes, line breaking); the caller owns it.
    QTextDocument *createPageDocument(ReportPrinter &printer);
    Q_INVOKABLE QByteArray saveToPDF(int resolution);
    // False (and a log entry) when the PDF cannot be made or the file cannot be written.
    Q_INVOKABLE bool saveToPDF(const QString &fileName, int resolution);
    Q_INVOKABLE QVariantList saveToImages(int resolution);

    // The template steps of content(), usable on any text.
    // Replaces each value's marker "[%NAME%]" in the order of the list.
    static QString substituteMarkers(const QString &text, const QVector<QPair<QString, QString>> &values);
    static QString removeFalseBlocks(const QString &text);
    static QString selectModules(const QString &text, const QStringList &ids);

signals:
    void dataFileChanged();
    void dataFileListChanged();

protected:
    virtual void prepareReport();

    void setSettingsName(const QString &name) { m_settingsName = name; }
    void addModule(const QString &title, const QString &id, const QString &iconPath);
    void removeActiveModule(const QString &id) { m_activeModules.removeAll(id); }

    QString m_personName;
    QDate m_birthday;
    QDateTime m_timeStamp;

private:
    QTextDocument *createDocument();

    DataFile *m_dataFile = nullptr;
    DataFileList m_dataFileList;
    bool m_prepared = false;
    QString m_templateName;
    QString m_templateText;
    QString m_content;
    QString m_settingsName;
    QMap<QUrl, QVariant> m_resources;
    QList<ReportItem> m_modules;
    QStringList m_activeModules;
    bool m_modulesChosen = false;
};
