#pragma once

// The read-only text view of the log viewer. load() reads a program log once: lines are cut to
// 200 characters, JSON messages of the server client collapse into one clickable line each
// (their text kept as HTML, keyed by the displayed line number), and program starts and
// calibration events are collected for quick navigation. A click on a line that names a saved
// picture or on a collapsed JSON line opens a pop-up; Ctrl + wheel zooms the font.
//
// Outside text reaches the pop-ups only HTML-escaped, and a picture opens only when it lies in
// the log folder itself.

#include <QMap>
#include <QPair>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVector>

class LogHighlighter;

class LogViewer : public QPlainTextEdit
{
    Q_OBJECT

public:
    using Event = QPair<QString, int>;

    static constexpr int MaxLineLength = 200;
    static constexpr int MinFontSize = 10;
    static constexpr int MaxFontSize = 40;

    explicit LogViewer(QWidget *parent = nullptr);

    // False when the file is missing or unreadable; the view is then unchanged.
    bool load(const QString &fileName, const QString &folder);
    void findString(const QString &text, bool backward, bool caseSensitive, bool wholeWords);
    QStringList getEvents() const;
    QVector<Event> events() const { return m_events; }
    void clearEvents() { m_events.clear(); }
    // The HTML of the JSON message collapsed into a displayed line; empty when none.
    QString jsonMessage(int line) const { return m_jsonMessages.value(line); }
    QString logFolder() const { return m_logFolder; }
    // The picture a log line names, inside the log folder; empty when the name would leave it.
    QString picturePath(const QString &name) const;

    // One line of a JSON message as pop-up HTML: escaped, blanks and tabs kept, strings in green.
    static QString jsonLineToHtml(const QString &line);

public slots:
    void scrollToEvent(const QString &event);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool openPicturePopup(const QString &name, const QPoint &globalPos);
    void openJsonPopup(int line, const QPoint &globalPos);
    void placePopup(QWidget *popup, const QPoint &globalPos);

    // How far the view is scrolled from where the lines begin (their left end, also right to left,
    // where the lines are English text). Qt keeps the scroll bar's value when the lines or the view
    // change width: right to left that value counts from the lines' right end, so the lines would
    // move under the scroll bar on the left. The view keeps this distance instead.
    void keepReadingStart(int maximum);

    LogHighlighter *m_highlighter;
    int m_fromLineStart = 0;
    QVector<Event> m_events;
    QString m_logFolder;
    QMap<int, QString> m_jsonMessages;
};
