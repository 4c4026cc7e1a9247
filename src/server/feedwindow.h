#pragma once

// The popup list of news items over a FeedReader (borrowed; it outlives the window). Clicking an
// item marks it read and opens its link; "Read all" marks everything and closes the popup. The
// window is made once and shown again on each use. Dates follow the interface language, also
// after a switch while the window exists.

#include <QModelIndex>
#include <QWidget>

#include <memory>

class FeedReader;
class NewsFeedDelegate;
class OverlayWidget;

namespace Ui {
class FeedWindow;
}

class FeedWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FeedWindow(FeedReader *reader, QWidget *parent = nullptr);
    ~FeedWindow() override;

    NewsFeedDelegate *delegate() const { return m_delegate; }
    OverlayWidget *overlay() const { return m_overlay; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    // Connected by name when the form is set up.
    void on_FeedList_clicked(QModelIndex index);

private:
    void followLanguage();

    std::unique_ptr<Ui::FeedWindow> m_ui;
    FeedReader *m_reader = nullptr;
    NewsFeedDelegate *m_delegate = nullptr;
    OverlayWidget *m_overlay = nullptr;
};
