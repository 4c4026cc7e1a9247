/*
 * Turns tool bar actions into formats of the text edit, and mirrors the format at the cursor back
 * into the buttons. The font, weight, slant and colour slots each fill a format with just what
 * they change and pass it to mergeFormat; alignment goes straight to the text edit. In the other
 * direction, its signals run followCursor and followFormat. setText and text() share m_plainNote
 * and the document's modified flag, which together decide whether a note returns as it came or as
 * HTML.
 */
#include "smalltexteditorwidget.h"

#include "alignmentactions.h"
#include "appenginewidgets.h"
#include "dialogseam.h"
#include "outsidetext.h"
#include "resourcefreedocument.h"
#include "ui_smalltexteditorwidget.h"
#include "utils.h"
#include "utilsgui.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QFontDialog>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

SmallTextEditorWidget::SmallTextEditorWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_SmallTextEditorWidget)
{
    // The on_..._triggered slots are connected by name in setupUi, so an action or slot renamed
    // alone loses its link without a build error.
    m_ui->setupUi(this);
    // Notes come from scan files, the account server and other accounts: whatever they name, the
    // editor reads no file.
    m_ui->textEdit->setDocument(new ResourceFreeDocument(m_ui->textEdit));
    m_ui->textEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    m_ui->textEdit->setProperty("class", QStringLiteral("notop_border"));
    auto *alignments = new QActionGroup(this);
    alignments->setExclusive(true);
    for (QAction *action : { m_ui->actionAlign_left, m_ui->actionAlign_center, m_ui->actionAlign_right })
        alignments->addAction(action);

    m_toolBar = new QToolBar(this);
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setIconSize(AppEngineWidgets::exists() ? AppEngineWidgets::instance()->iconSize()
                                                      : QSize(16, 16));
    m_ui->MainLayout->insertWidget(0, m_toolBar);
    const QString buttonClass = QStringLiteral("right_border");
    for (QAction *action : { m_ui->actionFont, m_ui->actionBold, m_ui->actionItalic, m_ui->actionAlign_left,
                             m_ui->actionAlign_center, m_ui->actionAlign_right, m_ui->actionFont_color,
                             m_ui->actionBackground }) {
        QToolButton *button = addActionToToolBar(m_toolBar, action, buttonClass, Qt::ToolButtonIconOnly);
        if (action == m_ui->actionFont_color)
            m_fontColorButton = button;
        else if (action == m_ui->actionBackground)
            m_backgroundButton = button;
    }
    correctToolBar(m_toolBar, false);
    // Connected last: followFormat uses both colour buttons without a null check, and the loop
    // above is what sets them.
    connect(m_ui->textEdit, &QTextEdit::cursorPositionChanged, this, &SmallTextEditorWidget::followCursor);
    connect(m_ui->textEdit, &QTextEdit::currentCharFormatChanged, this, &SmallTextEditorWidget::followFormat);
}

SmallTextEditorWidget::~SmallTextEditorWidget()
{
    delete m_ui;
}

void SmallTextEditorWidget::setText(const QString &note)
{
    // Dropped first, or a rich note loaded after a plain one would leave the old text for text()
    // to return.
    m_plainNote.clear();
    if (isEditorNote(note)) {
        m_ui->textEdit->setHtml(note);
    } else {
        m_ui->textEdit->setPlainText(note);
        m_plainNote = note;
    }
    // Loading is no edit: text() reads this flag to tell whether the note was changed since.
    m_ui->textEdit->document()->setModified(false);
}

QString SmallTextEditorWidget::text() const
{
    // A plain note the user left alone goes back as it came, not turned into rich text.
    if (!m_plainNote.isEmpty() && !m_ui->textEdit->document()->isModified())
        return m_plainNote;
    return cutHtmlBody(m_ui->textEdit->toHtml(), 0).trimmed();
}

void SmallTextEditorWidget::clear()
{
    m_plainNote.clear();
    m_ui->textEdit->clear();
}

void SmallTextEditorWidget::setPlaceholderText(const QString &text)
{
    m_ui->textEdit->setPlaceholderText(text);
}

void SmallTextEditorWidget::mergeFormat(const QTextCharFormat &format)
{
    // This cursor is a copy, so picking the word under it formats that word without showing a
    // selection to the user. Merging changes only the properties set in the format: a bold word
    // made red stays bold.
    QTextCursor cursor = m_ui->textEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // With no selection, this sets the format for what is typed next.
    m_ui->textEdit->mergeCurrentCharFormat(format);
}

void SmallTextEditorWidget::on_actionBold_triggered(bool checked)
{
    QTextCharFormat format;
    format.setFontWeight(checked ? 75 : 50);
    mergeFormat(format);
}

void SmallTextEditorWidget::on_actionItalic_triggered(bool checked)
{
    QTextCharFormat format;
    format.setFontItalic(checked);
    mergeFormat(format);
}

void SmallTextEditorWidget::on_actionFont_triggered()
{
    QFontDialog dialog(m_ui->textEdit->currentFont(), this);
    dialog.setWindowTitle(QString());
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return;
    QTextCharFormat format;
    // A whole font is set, so the dialog's weight and slant replace the bold and italic the text
    // had.
    format.setFont(dialog.selectedFont());
    mergeFormat(format);
}

void SmallTextEditorWidget::on_actionFont_color_triggered()
{
    QColorDialog dialog(m_ui->textEdit->textColor(), this);
    dialog.setWindowTitle(QString());
    if (DialogSeam::exec(&dialog) != QDialog::Accepted || !dialog.selectedColor().isValid())
        return;
    QTextCharFormat format;
    format.setForeground(dialog.selectedColor());
    mergeFormat(format);
    m_fontColorButton->setStyleSheet(colorMarkStyle(dialog.selectedColor()));
}

void SmallTextEditorWidget::on_actionBackground_triggered()
{
    QColorDialog dialog(m_ui->textEdit->textBackgroundColor(), this);
    dialog.setWindowTitle(QString());
    if (DialogSeam::exec(&dialog) != QDialog::Accepted || !dialog.selectedColor().isValid())
        return;
    QTextCharFormat format;
    format.setBackground(dialog.selectedColor());
    mergeFormat(format);
    m_backgroundButton->setStyleSheet(colorMarkStyle(dialog.selectedColor()));
}

void SmallTextEditorWidget::on_actionAlign_left_triggered()
{
    // Without AlignAbsolute, Qt mirrors left and right in right-to-left paragraphs.
    m_ui->textEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
}

void SmallTextEditorWidget::on_actionAlign_center_triggered()
{
    m_ui->textEdit->setAlignment(Qt::AlignHCenter);
}

void SmallTextEditorWidget::on_actionAlign_right_triggered()
{
    m_ui->textEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
}

void SmallTextEditorWidget::followCursor()
{
    checkAlignmentAction(m_ui->textEdit->alignment(), m_ui->actionAlign_left, m_ui->actionAlign_center,
                         m_ui->actionAlign_right);
}

QString SmallTextEditorWidget::colorMarkStyle(const QColor &color)
{
    // Qt::transparent is black with zero alpha, so opaque black differs from it and still gets a
    // mark, in #000000.
    if (color == QColor(Qt::transparent))
        return QString();
    return QStringLiteral("padding-bottom: -1px; border-bottom: 2px solid %1;").arg(color.name());
}

void SmallTextEditorWidget::followFormat(const QTextCharFormat &format)
{
    // setChecked emits toggled but not triggered, so following the cursor does not apply the
    // format again. The weights set by the bold slot fall on either side of the limit: 75 checks
    // the button, 50 does not.
    m_ui->actionBold->setChecked(format.fontWeight() > 57);
    m_ui->actionItalic->setChecked(format.fontItalic());
    // An unset brush reads as black, so the property is tested first; text with no colour of its
    // own gets no mark.
    const QColor text = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                         : QColor(Qt::transparent);
    const QColor background = format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color()
                                                                               : QColor(Qt::transparent);
    m_fontColorButton->setStyleSheet(colorMarkStyle(text));
    m_backgroundButton->setStyleSheet(colorMarkStyle(background));
}
