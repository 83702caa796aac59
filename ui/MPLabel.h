#pragma once

#include <QColor>
#include <QLabel>

// A label framed by a border of two colours: the left and top edges in
// TopColor, the right and bottom edges in BottomColor, BorderWidth rings
// thick, drawn over the ordinary label. The caption is centred both ways by
// default and the label keeps its designed size.
class TMPLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor TopColor READ TopColor WRITE SetTopColor)
    Q_PROPERTY(QColor BottomColor READ BottomColor WRITE SetBottomColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    explicit TMPLabel(QWidget* parent = nullptr);
    explicit TMPLabel(const QString& caption, QWidget* parent = nullptr);

    QColor TopColor() const { return FTopColor; }
    void SetTopColor(const QColor& color);
    QColor BottomColor() const { return FBottomColor; }
    void SetBottomColor(const QColor& color);
    // Thickness in pixels; 0 or less draws no border.
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width);

    // Background colour (the palette's Window colour); painted unless
    // Transparent.
    QColor Color() const;
    void SetColor(const QColor& color);
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FTopColor = Qt::white;
    QColor FBottomColor = Qt::white;
    int FBorderWidth = 1;
};
