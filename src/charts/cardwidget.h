#pragma once

// A titled card of the full-scan summary: a rounded outline in a state colour around a column of
// title, optional picture, optional text and a row of the "View" and "Conclusions" buttons. Only
// the outline is painted; the rest are child widgets styled by the application style sheet.
// Title and text wrap and the picture shrinks (see smallestPictureSize()), so a card asks for
// little width and a row of cards fits a small window.

#include <QPen>
#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;
class SimpleImagePanel;

class CardWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius NOTIFY borderRadiusChanged)

public:
    enum State
    {
        Normal = 0,
        Warning = 1,
        Alarm = 2
    };

    explicit CardWidget(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void setText(const QString &text);
    QString text() const;
    // The lines of the title and of the text as the card shows them at its present size (a word
    // cut short ends with "…").
    QStringList shownTitleLines() const;
    QStringList shownTextLines() const;
    void setPixmap(const QPixmap &pixmap);
    void setButtonsVisible(bool visible);
    void setInfoButtonVisible(bool visible);
    void setState(int state);
    void setColor(const QColor &color);
    void setBorderWidth(int width);
    int borderRadius() const { return m_borderRadius; }
    void setBorderRadius(int radius);
    void addWidget(QWidget *widget);

    QPen outlinePen() const { return m_pen; }
    // The outline's rectangle inside a card of the given contents rectangle.
    QRectF outlineRect(const QRect &contents) const;
    void paintTo(QPainter &painter, const QRect &rect);
    // The least a picture of the given size is shrunk to in a narrow card (its proportions kept).
    static QSize smallestPictureSize(const QSize &size);

signals:
    void borderRadiusChanged();
    void viewClicked();
    void infoClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_borderRadius = 8;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
    SimpleImagePanel *m_picture = nullptr;
    QWidget *m_buttons = nullptr;
    QToolButton *m_viewButton = nullptr;
    QToolButton *m_infoButton = nullptr;
    QVBoxLayout *m_column = nullptr;
    QPen m_pen;
    bool m_stretchesPlaced = false;
};
