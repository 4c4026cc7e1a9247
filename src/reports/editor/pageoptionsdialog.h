#pragma once

// The "Page setup" dialog of the report editing window. It works on plain values: the caller
// fills it (page information first, since it sets the ranges the later values are clamped to),
// runs it and, after OK, copies the values back to the report printer and its page elements.
// Every size is in whole millimetres; each millimetre box shows its value in inches beside it,
// and the picture width and height boxes keep the picture's aspect ratio.

#include <QDialog>
#include <QMarginsF>
#include <QPixmap>
#include <QSizeF>

#include <memory>

class MultiImagePanel;
class QAbstractButton;
class QSpinBox;
class Ui_PageOptionsDialog;

class PageOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PageOptionsDialog(QWidget *parent = nullptr);
    ~PageOptionsDialog() override;

    void setPageInformation(const QString &formatName, const QSizeF &pageSizeMm);

    void setPageMargins(const QMarginsF &margins);
    QMarginsF pageMargins() const;
    void setShowPageNumbers(bool show);
    bool showPageNumbers() const;
    void setPageNumbersAlignment(Qt::Alignment alignment);
    Qt::Alignment pageNumbersAlignment() const;
    void setPageNumbersFontSize(int size);
    int pageNumbersFontSize() const;

    void setHeaderAlignment(Qt::Alignment alignment);
    Qt::Alignment headerAlignment() const;
    void setHeaderSizemm(const QSizeF &size);
    QSizeF headerSizemm() const;
    void setHeaderPixmap(const QPixmap &pixmap);
    QPixmap headerPixmap() const;
    bool headerPixmapChanged() const { return m_headerPixmapChanged; }

    void setFooterAlignment(Qt::Alignment alignment);
    Qt::Alignment footerAlignment() const;
    void setFooterSizemm(const QSizeF &size);
    QSizeF footerSizemm() const;
    void setFooterPixmap(const QPixmap &pixmap);
    QPixmap footerPixmap() const;
    bool footerPixmapChanged() const { return m_footerPixmapChanged; }

    // Pictures wider or taller than this many pixels are scaled down when loaded.
    static constexpr int MaxPictureSide = 2000;

private slots:
    void valueChanged(int value);

private:
    void on_HeaderLoadPictureButton_clicked();
    void on_HeaderClearPictureButton_clicked();
    void on_FooterLoadPictureButton_clicked();
    void on_FooterClearPictureButton_clicked();
    void on_buttonBox_clicked(QAbstractButton *button);

    struct PictureGroup
    {
        MultiImagePanel *panel;
        QSpinBox *width;
        QSpinBox *height;
        bool *changed;
    };
    PictureGroup headerGroup();
    PictureGroup footerGroup();
    void setGroupAlignment(const QString &group, Qt::Alignment alignment);
    Qt::Alignment groupAlignment(const QString &group) const;
    void loadPicture(const PictureGroup &group);
    void clearPicture(const PictureGroup &group);
    static void setPanelPixmap(MultiImagePanel *panel, const QPixmap &pixmap);
    static QPixmap panelPixmap(const MultiImagePanel *panel);
    void restoreDefaults();

    std::unique_ptr<Ui_PageOptionsDialog> m_ui;
    bool m_headerPixmapChanged = false;
    bool m_footerPixmapChanged = false;
    bool m_syncingSize = false;
};
