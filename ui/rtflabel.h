#pragma once

#include <QByteArray>
#include <QColor>
#include <QWidget>

#include <optional>

// A label that paints an RTF document (RichText). Every paint reads and lays
// out the document anew, so it suits short texts. The document is drawn with
// a margin of one pixel at the left and top and is cut off at the bottom.
// Without a parent widget the label paints only its background.
class TRTFLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QByteArray RichText READ RichText WRITE SetRichText)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor RESET ResetColor)

public:
    explicit TRTFLabel(QWidget* parent = nullptr);

    // The whole RTF document, one byte per character.
    const QByteArray& RichText() const { return FRichText; }
    void SetRichText(const QByteArray& rtf);
    // The document's text without its formatting, runs of white space made
    // one space: what assistive technology reads (the label is static text
    // to it, named by this text).
    QString PlainText() const;

    // Transparent: the parent shows through and the text is drawn on it.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);

    // Background colour; until one is set, the parent's colour.
    QColor Color() const;
    void SetColor(const QColor& color);
    void ResetColor();

    QSize sizeHint() const override;
    // The height the document needs at the given width, as the label paints
    // it (one pixel in from the top): a label this high shows all of it.
    int DocumentHeight(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor ParentColor() const;

    QByteArray FRichText;
    bool FTransparent = false;
    std::optional<QColor> FColor;
};
