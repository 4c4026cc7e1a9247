#pragma once

// A compact rich-text field with its own tool bar (font, bold, italic, alignment, text and
// background colour) for free-text notes. The owner puts in a note and takes back the inner part
// of the document body. Only a note this editor wrote (isEditorNote) is loaded as rich text; any
// other note is plain text and shows exactly the characters it holds, and while it is not edited
// text() gives it back unchanged. The document loads no resources (ResourceFreeDocument).

#include <QTextCharFormat>
#include <QWidget>

class QToolBar;
class QToolButton;
class Ui_SmallTextEditorWidget;

class SmallTextEditorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SmallTextEditorWidget(QWidget *parent = nullptr);
    ~SmallTextEditorWidget() override;

    void setText(const QString &note);
    QString text() const;
    void clear();
    void setPlaceholderText(const QString &text);

    QToolBar *toolBar() const { return m_toolBar; }
    QToolButton *fontColorButton() const { return m_fontColorButton; }
    QToolButton *backgroundButton() const { return m_backgroundButton; }
    // The style sheet that shows a colour under a tool button; empty for transparent.
    static QString colorMarkStyle(const QColor &color);

private slots:
    void on_actionFont_triggered();
    void on_actionBold_triggered(bool checked);
    void on_actionItalic_triggered(bool checked);
    void on_actionAlign_left_triggered();
    void on_actionAlign_center_triggered();
    void on_actionAlign_right_triggered();
    void on_actionFont_color_triggered();
    void on_actionBackground_triggered();

private:
    void mergeFormat(const QTextCharFormat &format);
    void followCursor();
    void followFormat(const QTextCharFormat &format);

    Ui_SmallTextEditorWidget *m_ui = nullptr;
    QToolBar *m_toolBar = nullptr;
    QToolButton *m_fontColorButton = nullptr;
    QToolButton *m_backgroundButton = nullptr;
    // The note as loaded when it was plain text, else empty.
    QString m_plainNote;
};
