#include "cardwidget.h"

#include "outsidetext.h"
#include "programcolors.h"
#include "resourcefreedocument.h"
#include "simpleimagepanel.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QtMath>

namespace {

// The card's texts shrink in steps of a twentieth of their size, down to three fifths.
constexpr int CardFontSteps = 8;
QFont cardFontAtStep(QFont font, int step)
{
    const bool pixels = font.pixelSize() > 0;
    const double full = pixels ? font.pixelSize() : font.pointSizeF();
    const double size = full * (20 - step) / 20;
    if (pixels)
        font.setPixelSize(qMax(1, qRound(size)));
    else
        font.setPointSizeF(size);
    return font;
}

// The card's picture at its own size where there is room, smaller (down to a third) in a narrow
// card, always with its proportions: a row of cards then fits the width of a small window.
class CardPicturePanel : public SimpleImagePanel
{
public:
    explicit CardPicturePanel(QWidget *parent)
        : SimpleImagePanel(parent)
    {
        QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void setLogicalSize(const QSize &size)
    {
        m_logical = size;
        setMinimumSize(CardWidget::smallestPictureSize(size));
        setMaximumSize(size);
        resize(size);
        updateGeometry();
    }
    QSize sizeHint() const override { return m_logical.isValid() ? m_logical : SimpleImagePanel::sizeHint(); }
    QSize minimumSizeHint() const override { return minimumSize(); }
    bool hasHeightForWidth() const override { return !m_logical.isEmpty(); }
    int heightForWidth(int width) const override
    {
        if (m_logical.isEmpty())
            return -1;
        return qRound(double(m_logical.height()) * qMin(width, m_logical.width()) / m_logical.width());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QPixmap shown = picture();
        if (shown.isNull())
            return;
        const QRect area = contentsRect();
        QSize fitted = m_logical.isEmpty() ? area.size() : m_logical.scaled(area.size(), Qt::KeepAspectRatio);
        const QRect target(area.left() + (area.width() - fitted.width()) / 2,
                           area.top() + (area.height() - fitted.height()) / 2, fitted.width(),
                           fitted.height());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, shown);
    }

private:
    QSize m_logical;
};

// The card's title, wrapped only between words (at blanks): a word is never cut. A word wider than
// the card takes a smaller font, down to three fifths of the title's size, so that a long word
// without blanks, as Japanese and German titles have ("エネルギーフィールド"), stays whole on one
// line in a narrow card. Only a word too wide even then is cut short with "…".
class CardTitleLabel : public QLabel
{
public:
    explicit CardTitleLabel(QWidget *parent)
        : QLabel(parent)
    {
    }

    // The lines as the label shows them at its width.
    QStringList shownLines() const
    {
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        return wrapped(fittedFont(area.width()), area.width());
    }

    int heightForWidth(int width) const override
    {
        const QMargins margins = contentsMargins();
        const int inner = width - margins.left() - margins.right() - 2 * margin();
        const QFont font = fittedFont(inner);
        // A shrunk title keeps the height of a line of the full size, so that it stands level
        // with the titles of the cards beside it.
        const int lines = int(wrapped(font, inner).size()) * QFontMetrics(font).lineSpacing();
        return qMax(lines, fontMetrics().lineSpacing()) + margins.top() + margins.bottom() + 2 * margin();
    }

    // As narrow as the widest word in the smallest font.
    QSize minimumSizeHint() const override
    {
        const QMargins margins = contentsMargins();
        const QFont font = fittedFont(0);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString &word : words())
            widest = qMax(widest, metrics.horizontalAdvance(word));
        return QSize(widest + margins.left() + margins.right() + 2 * margin(),
                     metrics.lineSpacing() + margins.top() + margins.bottom() + 2 * margin());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const QFont font = fittedFont(area.width());
        const QStringList lines = wrapped(font, area.width());
        const int spacing = QFontMetrics(font).lineSpacing();
        const QString tip = lines.join(QLatin1Char(' ')) != words().join(QLatin1Char(' '))
            ? plainForAutoText(text())
            : QString();
        if (toolTip() != tip)
            setToolTip(tip);
        QPainter painter(this);
        painter.setFont(font);
        painter.setPen(palette().color(foregroundRole()));
        int y = area.top() + qMax(0, (area.height() - int(lines.size()) * spacing) / 2);
        for (const QString &line : lines) {
            painter.drawText(QRect(area.left(), y, area.width(), spacing),
                             Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, line);
            y += spacing;
        }
    }

private:
    QStringList words() const { return text().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts); }

    // The title's font, made smaller until the widest word fits into width.
    QFont fittedFont(int width) const
    {
        QFont font = this->font();
        for (int step = 0; step <= CardFontSteps; ++step) {
            font = cardFontAtStep(this->font(), step);
            const QFontMetrics metrics(font);
            int widest = 0;
            for (const QString &word : words())
                widest = qMax(widest, metrics.horizontalAdvance(word));
            if (widest <= width)
                break;
        }
        return font;
    }

    // The lines of the title at width: as many words on a line as fit, a word alone on its line
    // when it does not fit, cut into pieces only when even one word is too wide.
    QStringList wrapped(const QFont &font, int width) const
    {
        const QFontMetrics metrics(font);
        QStringList lines;
        QString line;
        for (const QString &word : words()) {
            const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (line.isEmpty() || metrics.horizontalAdvance(joined) <= width) {
                line = joined;
                continue;
            }
            lines << line;
            line = word;
        }
        if (!line.isEmpty())
            lines << line;
        // A word too wide even in the smallest font is cut short with "…" (the whole title is
        // then the tool tip), never split over two lines.
        for (QString &line : lines)
            if (metrics.horizontalAdvance(line) > width)
                line = metrics.elidedText(line, Qt::ElideRight, width);
        return lines;
    }
};

// Word joiners between the letters of a run of Chinese, Japanese or Korean letters: such a run
// then breaks only at a blank or a punctuation mark, as a word of another script does, and a
// word like "焦耳" or "ジュール" is never split over two lines. Tags and entities of rich text are ASCII and
// stay as they are.
QString joinIdeographRuns(const QString &text)
{
    const auto ideographic = [](uint code) {
        // The prolonged sound marks and the iteration marks belong to no script of their own but
        // stand inside katakana words ("ジュール").
        if (code == 0x30FC || code == 0xFF70 || code == 0x30FD || code == 0x30FE)
            return true;
        switch (QChar::script(code)) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
            return true;
        default:
            return false;
        }
    };
    QString joined;
    joined.reserve(text.size());
    uint previous = 0;
    for (int i = 0; i < text.size(); ++i) {
        uint code = text.at(i).unicode();
        const bool pair
            = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (pair)
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
        if (previous && ideographic(previous) && ideographic(code))
            joined += QChar(0x2060);
        joined += text.at(i);
        if (pair)
            joined += text.at(++i);
        previous = code;
    }
    return joined;
}

// The card's text. It wraps between words only: a word is never split. Where a word is wider
// than the card (a long organ name in a narrow card) the text takes a smaller font, down to three
// fifths of its size; the card is at least as wide as its widest word in that font, so a word is
// cut short with "…" (its whole text in the tool tip) only where a layout squeezes the card below
// its least width.
class CardTextLabel : public QLabel
{
public:
    explicit CardTextLabel(QWidget *parent)
        : QLabel(parent)
    {
        setWordWrap(true);
    }

    QSize minimumSizeHint() const override
    {
        QSize size = QLabel::minimumSizeHint();
        // Room for a few letters a line, and for the widest word in the smallest font, so that no
        // word is cut (a row wider than its view scrolls); a shorter text keeps its own width.
        const QFontMetrics smallest(cardFontAtStep(font(), CardFontSteps));
        int widest = 0;
        for (const QString &word : joinIdeographRuns(plainText())
                                       .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            widest = qMax(widest, smallest.horizontalAdvance(word) + 1);
        const int least = fontMetrics().horizontalAdvance(QStringLiteral("MMMMM")) + horizontalSpace();
        size.setWidth(qMax(qMin(size.width(), least), widest + horizontalSpace()));
        return size;
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        ResourceFreeDocument document;
        layOut(document, width - horizontalSpace());
        const QMargins margins = contentsMargins();
        return qCeil(document.size().height()) + margins.top() + margins.bottom() + 2 * margin();
    }

    // The lines as the label shows them at its width.
    QStringList shownLines() const
    {
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        ResourceFreeDocument document;
        layOut(document, area.width());
        document.size();
        QStringList lines;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int i = 0; layout && i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                QString text = block.text().mid(line.textStart(), line.textLength());
                text.remove(QChar(0x2060));
                lines << text.trimmed();
            }
        }
        return lines;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        ResourceFreeDocument document;
        const bool shortened = layOut(document, area.width());
        // The tool tip reads markup: the shown characters, escaped where they look like it.
        const QString tip = shortened ? plainForAutoText(plainText()) : QString();
        if (toolTip() != tip)
            setToolTip(tip);
        const int height = qCeil(document.size().height());
        int top = area.top();
        if (alignment() & Qt::AlignVCenter)
            top += (area.height() - height) / 2;
        else if (alignment() & Qt::AlignBottom)
            top += area.height() - height;
        QPainter painter(this);
        painter.translate(area.left(), top);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
        document.documentLayout()->draw(&painter, context);
    }

private:
    int horizontalSpace() const
    {
        const QMargins margins = contentsMargins();
        return margins.left() + margins.right() + 2 * margin();
    }
    bool rich() const
    {
        return !(textFormat() == Qt::PlainText
                 || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text())));
    }
    QString plainText() const
    {
        if (!rich())
            return text();
        ResourceFreeDocument document;
        document.setHtml(text());
        return document.toPlainText();
    }
    void fill(QTextDocument &document, const QFont &font, int width) const
    {
        document.setDocumentMargin(0);
        document.setDefaultFont(font);
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WordWrap);
        option.setTextDirection(layoutDirection());
        document.setDefaultTextOption(option);
        const QString shown = joinIdeographRuns(text());
        if (rich())
            document.setHtml(shown);
        else
            document.setPlainText(shown);
        document.setTextWidth(qMax(1, width));
    }
    // The lines wider than width: a word that found no room.
    static QVector<QPair<int, int>> overflowing(const QTextDocument &document, int width)
    {
        // The document lays itself out on demand: its size asks for the whole of it.
        document.size();
        QVector<QPair<int, int>> ranges;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int i = 0; layout && i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                if (line.naturalTextWidth() <= width + 0.01)
                    continue;
                QString text = block.text().mid(line.textStart(), line.textLength());
                int length = text.size();
                while (length > 0 && text.at(length - 1).isSpace())
                    --length;
                if (length > 0)
                    ranges.append({ block.position() + line.textStart(), length });
            }
        }
        return ranges;
    }
    // Lays the text out at width in the largest font (of the label's and smaller ones down to
    // three fifths) in which every word fits; true when a word had to be cut short even so.
    bool layOut(QTextDocument &document, int width) const
    {
        for (int step = 0; step <= CardFontSteps; ++step) {
            fill(document, cardFontAtStep(this->font(), step), width);
            if (overflowing(document, width).isEmpty())
                return false;
        }
        // From the last line up, so the positions of the lines above stay valid.
        QVector<QPair<int, int>> ranges = overflowing(document, width);
        for (int i = ranges.size() - 1; i >= 0; --i) {
            QTextCursor cursor(&document);
            cursor.setPosition(ranges.at(i).first + 1);
            const QTextCharFormat format = cursor.charFormat();
            cursor.setPosition(ranges.at(i).first);
            cursor.setPosition(ranges.at(i).first + ranges.at(i).second, QTextCursor::KeepAnchor);
            QString word = cursor.selectedText();
            word.remove(QChar(0x2060));
            const QFontMetricsF metrics(format.font().resolve(document.defaultFont()));
            cursor.insertText(metrics.elidedText(word, Qt::ElideRight, width), format);
        }
        return true;
    }
};

} // namespace

QSize CardWidget::smallestPictureSize(const QSize &size)
{
    return QSize((size.width() + 2) / 3, (size.height() + 2) / 3);
}

CardWidget::CardWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pen.setColor(ZoneColors::ZGreen);
    m_pen.setWidth(2);

    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(6, 8, 6, 8);
    m_column->setSpacing(4);

    m_title = new CardTitleLabel(this);
    m_title->setProperty("class", QStringLiteral("largetitle"));
    // Titles are the account's option names ("analysis_name", ...): text, never markup.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    // The whole width, its text centred: a wrapped title placed at its own preferred width would
    // be given the height of one line at the card's width and lose its second line.
    m_column->addWidget(m_title);

    m_picture = new CardPicturePanel(this);
    m_picture->hide();
    m_column->addWidget(m_picture, 0, Qt::AlignHCenter);

    m_text = new CardTextLabel(this);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->hide();
    m_text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    QFont textFont = m_text->font();
    textFont.setPointSizeF(textFont.pointSizeF() + 2);
    m_text->setFont(textFont);
    m_column->addWidget(m_text);

    m_buttons = new QWidget(this);
    auto *row = new QHBoxLayout(m_buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_viewButton = new QToolButton(m_buttons);
    m_viewButton->setText(tr("View"));
    m_viewButton->setProperty("class", QStringLiteral("btn-info btn_big cardbutton"));
    m_infoButton = new QToolButton(m_buttons);
    m_infoButton->setText(tr("Conclusions"));
    m_infoButton->setProperty("class", QStringLiteral("btn-info btn_big cardbutton"));
    row->addWidget(m_viewButton);
    row->addWidget(m_infoButton);
    m_column->addWidget(m_buttons, 0, Qt::AlignHCenter);

    connect(m_viewButton, &QToolButton::clicked, this, &CardWidget::viewClicked);
    connect(m_infoButton, &QToolButton::clicked, this, &CardWidget::infoClicked);
}

void CardWidget::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString CardWidget::title() const
{
    return m_title->text();
}

QString CardWidget::text() const
{
    return m_text->text();
}

QStringList CardWidget::shownTitleLines() const
{
    return static_cast<const CardTitleLabel *>(m_title)->shownLines();
}

QStringList CardWidget::shownTextLines() const
{
    return m_text->isHidden() ? QStringList() : static_cast<const CardTextLabel *>(m_text)->shownLines();
}

void CardWidget::setText(const QString &text)
{
    m_text->setText(text);
    m_text->show();
}

void CardWidget::setPixmap(const QPixmap &pixmap)
{
    m_picture->setPicture(pixmap);
    m_picture->show();
    const qreal ratio = devicePixelRatioF();
    static_cast<CardPicturePanel *>(m_picture)->setLogicalSize(
        QSize(qRound(pixmap.width() / ratio), qRound(pixmap.height() / ratio)));
    m_text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The stretches around the picture are placed once; a later picture keeps the arrangement.
    if (!m_stretchesPlaced) {
        const int at = m_column->indexOf(m_picture);
        m_column->insertStretch(at + 1);
        m_column->insertStretch(at);
        m_stretchesPlaced = true;
    }
}

void CardWidget::setButtonsVisible(bool visible)
{
    m_buttons->setVisible(visible);
}

void CardWidget::setInfoButtonVisible(bool visible)
{
    m_infoButton->setVisible(visible);
}

void CardWidget::setState(int state)
{
    switch (state) {
    case Warning:
        setColor(ZoneColors::ZYellow);
        break;
    case Alarm:
        setColor(ZoneColors::ZRed);
        break;
    default:
        setColor(ZoneColors::ZGreen);
        break;
    }
}

void CardWidget::setColor(const QColor &color)
{
    m_pen.setColor(color);
    update();
}

void CardWidget::setBorderWidth(int width)
{
    m_pen.setWidth(width);
    update();
}

void CardWidget::setBorderRadius(int radius)
{
    if (radius == m_borderRadius)
        return;
    m_borderRadius = radius;
    emit borderRadiusChanged();
    update();
}

void CardWidget::addWidget(QWidget *widget)
{
    m_column->addWidget(widget);
}

QRectF CardWidget::outlineRect(const QRect &contents) const
{
    const int w = m_pen.width();
    return QRectF(contents.adjusted(w, w, -w, -w));
}

void CardWidget::paintTo(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(m_pen);
    painter.drawRoundedRect(outlineRect(rect), m_borderRadius, m_borderRadius, Qt::AbsoluteSize);
    painter.restore();
}

void CardWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTo(painter, contentsRect());
}
