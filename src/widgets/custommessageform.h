#pragma once

// A coloured message panel that a window places centred over its own content while something
// long is going on or went wrong: a title, an explanatory text and a large white icon on a
// background chosen by the message type. A child widget, not a dialog: the owner shows, hides and
// re-centres it (resizeToParent from its resize event). Texts are shown as plain text.

#include <QColor>
#include <QWidget>

class QToolButton;
class Ui_CustomMessageForm;

class CustomMessageForm : public QWidget
{
    Q_OBJECT

public:
    enum MessageType
    {
        UsbMessage = 0,
        WaitMessage = 1,
        AlertMessage = 3
    };
    Q_ENUM(MessageType)

    CustomMessageForm(MessageType type, const QString &topText, const QString &bottomText, QWidget *parent);
    ~CustomMessageForm() override;

    MessageType messageType() const { return m_type; }
    QColor backgroundColor() const { return m_background; }
    QToolButton *closeButton() const { return m_closeButton; }

    void setTopText(const QString &text);
    void setBottomText(const QString &text);
    void resizeToParent();
    void setVisible(bool visible) override;

    void paintTo(QPainter &painter, const QRect &rect) const;

    static constexpr int PanelWidth = 500;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setLabelText(QWidget *label, const QString &text);
    void fitToContents();

    QColor m_background;
    MessageType m_type;
    QToolButton *m_closeButton = nullptr;
    Ui_CustomMessageForm *m_ui = nullptr;
};
