#pragma once

// The JavaScript editor of the calculation-script window: a plain-text editor with a sidebar of
// line numbers and fold markers, folding of brace-delimited constructs by hiding lines, highlights
// of the cursor's line and of a brace with its partner (or without one), marks of a search text,
// switchable wrapping and Ctrl+wheel zoom. Brace matching and folding read only the brace records
// that JSHighlighter keeps per line. Line numbers in the public operations are 1-based.
//
// Background and plain text come from the palette and the theme's style sheet. The other default
// colours are for a light background; on the dark theme, where navy keywords, dark red strings or
// a light yellow cursor line under light text could not be read, the editor uses dark-theme
// variants of the same hues (text at least 4.5:1 against the dark background and the cursor line,
// which becomes a dark tint). It follows ThemeManager::changed when the manager exists;
// setDarkTheme() switches by hand. A colour given with setColor() stays in both themes; the
// background and plain text chosen so are added to the editor's own style sheet, which outranks
// the theme's, after whatever sheet the editor holds (set that sheet before choosing them).

#include "jseditcolors.h"

#include <QPlainTextEdit>

#include <memory>

class JSEditPrivate;
class QTextBlock;

class JSEdit : public QPlainTextEdit, public JSEditColors
{
    Q_OBJECT
    Q_PROPERTY(bool bracketsMatchingEnabled READ isBracketsMatchingEnabled WRITE setBracketsMatchingEnabled
                   NOTIFY bracketsMatchingEnabledChanaged)
    Q_PROPERTY(bool codeFoldingEnabled READ isCodeFoldingEnabled WRITE setCodeFoldingEnabled NOTIFY
                   codeFoldingEnabledChanged)
    Q_PROPERTY(bool lineNumbersVisible READ isLineNumbersVisible WRITE setLineNumbersVisible NOTIFY
                   lineNumbersVisibleChanged)
    Q_PROPERTY(
        bool textWrapEnabled READ isTextWrapEnabled WRITE setTextWrapEnabled NOTIFY textWrapEnabledChanged)

public:
    explicit JSEdit(QWidget *parent = nullptr);
    ~JSEdit() override;

    void setColor(ColorComponent component, const QColor &color);
    // The colour a component has until setColor() changes it; invalid for the background and the
    // plain text, which the palette gives.
    static QColor defaultColor(ColorComponent component, bool dark);
    bool darkTheme() const;
    QStringList keywords() const;
    void setKeywords(const QStringList &keywords);

    bool isBracketsMatchingEnabled() const;
    bool isCodeFoldingEnabled() const;
    bool isLineNumbersVisible() const;
    bool isTextWrapEnabled() const;

    bool isFoldable(int line) const;
    bool isFolded(int line) const;

    // The sidebar, for tests and pictures.
    QWidget *sidebar() const;

public slots:
    void updateSidebar();
    void mark(const QString &text, Qt::CaseSensitivity sensitivity);
    void mark(const QString &text);
    void setBracketsMatchingEnabled(bool enable);
    void setCodeFoldingEnabled(bool enable);
    void setLineNumbersVisible(bool visible);
    void setTextWrapEnabled(bool enable);
    void fold(int line);
    void unfold(int line);
    void toggleFold(int line);
    // Takes the default colours of the theme; nothing happens when unchanged.
    void setDarkTheme(bool dark);

signals:
    void bracketsMatchingEnabledChanaged(bool enabled);
    void codeFoldingEnabledChanged(bool enabled);
    void lineNumbersVisibleChanged(bool visible);
    void textWrapEnabledChanged(bool enabled);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private slots:
    void updateCursor();
    void updateSidebar(const QRect &rect, int dy);

private:
    void applyThemeColors();

    std::unique_ptr<JSEditPrivate> d;
};
