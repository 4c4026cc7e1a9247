#pragma once

// The rich-text editor of the report editing window. It owns a report printer and, in page mode,
// shows its document as a column of page sheets laid out exactly as the report printer prints
// them (page size, total margins, header, footer and logo pictures, page numbers), separated by
// narrow grey bands. Outside page mode it is a plain, unpaginated rich-text editor.
//
// The report printer lays the document out: whenever the document layout reports a change, the
// document's page size and root frame margins are set again from the printer, so the text
// edit's own relayout for the viewport width never sticks in page mode.
//
// Pictures: each is one character with an image format naming a document resource. Hovering
// over a picture shows a resize frame with eight handles; dragging a handle resizes the picture
// (corners keep its proportions), a double click opens a size dialog. Sizing changes only the
// format's width and height, never the stored pixels. The document shows only the pictures it
// was given (and built-in ones): HTML pasted or dropped in names no file that would be read.
// GUI thread only.

#include <QPrinter>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

#include <functional>

class PageElement;
class QMenu;
class QPagedPaintDevice;
class QTextDocumentFragment;
class ReportPrinter;
class RubberBandWidget;

class ExtTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    ExtTextEdit(const QString &settingsName, QWidget *parent = nullptr);
    ~ExtTextEdit() override;

    void loadHtml(const QString &html, const QString &title);
    void addImageResources(const QMap<QUrl, QVariant> &resources);
    // fromPage and toPage are 1-based, both 0 for all pages.
    // False when the device could not be painted on.
    bool print(QPagedPaintDevice *device, int fromPage, int toPage, QPrinter::PageOrder order, int copies,
               bool collate) const;
    // Owned by the report printer.
    PageElement *pageElement(const QString &name) const;
    ReportPrinter *reportPrinter() const { return m_printer; }

    QPageSize::PageSizeId getPageFormat() const;
    QString getPageFormatName() const;
    QSizeF getPageSize() const;
    QMarginsF getPageMargins() const;
    void setPageMargins(const QMarginsF &margins);
    bool showPageNumbers() const;
    void setShowPageNumbers(bool show);
    Qt::Alignment pageNumbersAlignment() const;
    void setPageNumbersAlignment(Qt::Alignment alignment);
    int pageNumbersFontSize() const;
    void setPageNumbersFontSize(int size);
    int getPageCount() const;

    bool usePageMode() const { return m_pageMode; }
    bool addSpaceToBottom() const { return m_addSpaceToBottom; }
    double lineWidth() const { return m_lineWidth; }
    QMargins currentViewportMargins() const { return viewportMargins(); }

    // Colours of the page view for the light or dark theme (sheets are white in both).
    struct PageViewColors
    {
        QColor surround;
        QColor outline;
        QColor firstShadow;
        QColor secondShadow;
    };
    static PageViewColors pageViewColors(bool dark);

    // Viewport margins of page mode for an editor of the given size (pure, for the page view).
    struct ViewportGeometry
    {
        int editorWidth = 0;
        int editorHeight = 0;
        int verticalBar = 0; // width of the vertical scroll bar when visible, else 0
        int horizontalBar = 0; // height of the horizontal scroll bar when visible, else 0
        int pageWidth = 0; // Wi
        int pageHeight = 0; // Hi
        int pageCount = 0;
    };
    static QMargins pageModeViewportMargins(const ViewportGeometry &geometry);

    // The handles of the resize frame.
    enum DragCorner
    {
        DragNone = 0,
        DragLeft = 1,
        DragTopLeft = 2,
        DragTop = 3,
        DragTopRight = 4,
        DragRight = 5,
        DragBottomRight = 6,
        DragBottom = 7,
        DragBottomLeft = 8
    };
    // The handle area of the frame that holds p (boundaries included), tested in the order
    // top-left, top-right, bottom-left, bottom-right, top, bottom, left, right.
    static DragCorner getDragCorner(const QPoint &p, const QRect &frame);
    static Qt::CursorShape getDragCursor(DragCorner corner);
    // Half the width of a handle: a handle spans this many pixels inward plus the edge pixel.
    static constexpr int HandleSize = 6;

    // The next name of a pasted or dropped picture: "dropped_image_1", "dropped_image_2", ...
    // counted over every editor of the process.
    static QString nextDroppedImageName();

    void dropImage(const QUrl &url, const QImage &image) const;
    // Inserts a dropped text file up to its first zero byte, fitted as pasted plain text; a longer
    // text than MaxDroppedTextBytes inserts nothing.
    void dropTextFile(const QUrl &url) const;
    static constexpr int MaxDroppedTextBytes = 4 * 1024 * 1024;
    // Pictures and style sheets the document was not given: only built-in resources and data:
    // addresses load; a file or network address named by pasted or dropped HTML loads nothing.
    QVariant loadResource(int type, const QUrl &name) override;
    // Hit test in viewport coordinates; on success the current picture cursor stands before it.
    bool imageForPosition(const QPoint &p);
    QTextFragment getCurrentImageFragment() const;
    QTextImageFormat getFragmentImageFormat(const QTextFragment &fragment) const;
    QTextCursor currentImageCursor() const { return m_currentImageCursor; }
    // A negative width or height asks the user through the resize dialog.
    void setCurrentImageSize(QSize size);
    QSize getFragmentImageSize(const QTextImageFormat &format) const;
    QImage getFragmentImage(const QTextImageFormat &format) const;
    QRect imageRect(const QTextCursor &cursor, const QTextImageFormat &format) const;
    RubberBandWidget *rubberBand() const { return m_rubberBand; }
    DragCorner dragCorner() const { return m_dragCorner; }
    QAction *resizeImageAction() const { return m_resizeImageAction; }
    QAction *copyImageAction() const { return m_copyImageAction; }
    // The context menu for the picture under p, or null when there is none there.
    QMenu *createImageContextMenu(const QPoint &p);

public slots:
    void setUsePageMode(bool use);
    void setAddSpaceToBottom(bool addSpace);
    void updateDocument();
    void insertImage();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private slots:
    void documentChanged();
    void contentsChanged(int from, int removed, int added);
    void updateDocumentGeometry();
    void scrollChanged(int value);
    void verticalScrollRangeChanged(int minimum, int maximum);
    void resizeImage();
    void copyImageToClipboard() const;

private:
    void initImageEditing();
    // Pastes or drops rich text in one undo step with what it changes afterwards: on the sheets
    // fitted to the text width as a page setup fits the report. `first` gives the format of the
    // paragraph the copied text starts in, and `copied` is what the clipboard or the drag holds
    // (the pictures another report copied with it). Without `first` the paragraph keeps its format.
    void insertText(const QTextDocumentFragment &fragment, const std::function<QTextBlockFormat()> &first,
                    const QMimeData *copied);
    // Pastes or drops plain text as insertText does, in the letters of the place it goes to. A
    // pasted line break starts a paragraph as in the text edit's own paste; `keepParagraph` (a
    // dropped file) gives the new paragraphs the format of the paragraph it lands in, as typed.
    void insertPlainText(const QString &text, bool keepParagraph = false);
    // The pictures another report copied with the text now between `from` and `to` become this
    // document's own, under new names.
    void takeCopiedPictures(const QMimeData *copied, int from, int to);
    void hideResizeFrame();
    void resizeRubberBand(const QPoint &p);
    void updateViewportMargins();
    void updateVerticalScrollRange();
    // The width of the text between the sheet's margins, in the document's pixels.
    double textWidth() const;
    // On the sheets: the document's tables and pictures fitted to the text width of the page.
    void fitToTextWidth();
    // The tables, pictures and words of `document` fitted to a text `width` wide.
    static void fitToWidth(QTextDocument *document, double width);
    void paintPagesView();
    void paintSurround();
    QMarginsF roundedTotalMargins() const;

    QTextCursor m_currentImageCursor;
    QAction *m_resizeImageAction = nullptr;
    QAction *m_copyImageAction = nullptr;
    RubberBandWidget *m_rubberBand = nullptr;
    DragCorner m_dragCorner = DragNone;
    QPoint m_dragStartPos;
    QRect m_dragStartRect;
    QTextDocument *m_lastDocument = nullptr;
    bool m_pageMode = false;
    // Page numbers on the sheets: the user's choice, kept while page mode is off.
    bool m_pagedNumbers = true;
    bool m_addSpaceToBottom = true;
    bool m_resizePending = true;
    bool m_loading = false;
    double m_lineWidth = 1;
    // The text width the tables and pictures were last fitted to (page mode).
    double m_fittedWidth = -1;
    ReportPrinter *m_printer = nullptr;
};
