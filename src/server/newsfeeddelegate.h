#pragma once

// Paints one news item: the title (bold while unread), its date in the interface language, and
// the start of its HTML description, cut at a fixed height with a fade into the background.
// The description is laid out without loading any resource it names, so a feed can make the
// list neither read local files nor wait on devices.

#include <QDateTime>
#include <QLocale>
#include <QStyledItemDelegate>

class QTextDocument;

class NewsFeedDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit NewsFeedDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The locale of the interface language, for the dates.
    void setLocale(const QLocale &locale) { m_locale = locale; }
    QLocale locale() const { return m_locale; }
    // The date line of an item: long format in that locale; empty for an invalid date.
    QString dateText(const QDateTime &date) const;

    int margin() const { return m_margin; }
    int descriptionHeightLimit() const { return m_descriptionHeightLimit; }

    QFont titleFont(const QStyleOptionViewItem &option, bool unread) const;
    QFont dateFont(const QStyleOptionViewItem &option) const;
    // The description laid out at the given width; the caller owns the document.
    QTextDocument *descriptionDocument(const QString &html, const QFont &font, int width) const;

private:
    int m_margin = 8;
    int m_descriptionHeightLimit = 60;
    QLocale m_locale;
};
