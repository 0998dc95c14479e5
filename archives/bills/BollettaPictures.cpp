/*
 * Draws the placeholder pictures of the bills archive, one per use, all with the same routine.
 * Each one is a static local drawn on its first call, so every later call returns a reference to
 * the same image.
 */
#include "archives/bills/BollettaPictures.h"

#include "widgets/Look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace BollettaPictures {

namespace {

// A light card with a framed symbol and a line of text under it.
QImage drawPlaceholder(const QSize &size, const QColor &tint, const QString &glyph, const QString &text)
{
    // The image starts with undefined pixels; the gradient fills the whole rectangle, so none of
    // them show.
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, tint.lighter(185));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(tint, 2, Qt::DashLine));
    // The frame is inset by 6 pixels on each side, hence the 12 taken off the width and height.
    p.drawRoundedRect(QRectF(6, 6, size.width() - 12, size.height() - 12), 10, 10);

    QFont symbol = Look::dejaVuSans(10, true);
    // A third of the height: 91 pixels for a 274-high card, drawn in a band from 34 to 171 pixels
    // down.
    symbol.setPixelSize(size.height() / 3);
    p.setFont(symbol);
    p.setPen(tint);
    p.drawText(QRect(0, size.height() / 8, size.width(), size.height() / 2), Qt::AlignCenter, glyph);

    QFont caption = Look::verdana(10, true);
    // One eighteenth of the height, never under 10 pixels: 15 for the 366 × 274 cards and 17 for
    // the 230 × 307 print picture.
    caption.setPixelSize(qMax(10, size.height() / 18));
    p.setFont(caption);
    p.setPen(tint.darker(140));
    p.drawText(QRect(12, size.height() * 5 / 8, size.width() - 24, size.height() / 4),
               Qt::AlignCenter | Qt::TextWordWrap, text);
    return img;
}

}  // namespace

const QImage &blankPhoto()
{
    static const QImage img = drawPlaceholder(QSize(366, 274), Look::steelBlue(), QStringLiteral("\u20AC"),
                                              QStringLiteral("Nessuna foto della ricevuta"));
    return img;
}

const QImage &cameraPlaceholder()
{
    static const QImage img = drawPlaceholder(QSize(366, 274), Look::seaGreen(), QStringLiteral("\u25C9"),
                                              QStringLiteral("WebCam spenta"));
    return img;
}

const QImage &capturePlaceholder()
{
    static const QImage img = drawPlaceholder(QSize(366, 274), Look::goldenrod(), QStringLiteral("\u25A3"),
                                              QStringLiteral("Nessuna foto acquisita"));
    return img;
}

const QImage &printPlaceholder()
{
    static const QImage img = drawPlaceholder(QSize(230, 307), Look::slateGrey(), QStringLiteral("\u20AC"),
                                              QStringLiteral("Foto non disponibile"));
    return img;
}

}  // namespace BollettaPictures
