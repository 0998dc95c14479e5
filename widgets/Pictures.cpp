/*
 * Draws the program's icons and larger pictures with QPainter on transparent pixmaps, placing each
 * shape by fractions of the requested size so that it scales with it. Every public function only
 * pairs a size with a lambda that captures its arguments by value and calls the matching draw
 * function, so nothing is painted until a view first asks the Picture for its pixels. The sizes
 * must agree with what is drawn: wideTileSize measures the text with the same font that
 * drawWideTile uses. drawArchive, drawWarning and drawSplash draw other pictures (a tile, the
 * logo) straight into their own at that moment.
 */
#include "widgets/Pictures.h"

#include "widgets/Look.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace Pictures {

namespace {
// The rounded tile of `size` in `colour`, lighter at the top, with a darker border; the pen is
// left white for the glyph.
void paintTile(QPainter &p, const QSize &size, const QColor &colour)
{
    // Antialiasing stays on for the glyph and for any text the caller draws with this painter
    // afterwards.
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour.darker(120));
    QPainterPath path;
    // The corner radius is a sixth of the height: a 48-pixel tile gets 8-pixel corners.
    const qreal radius = size.height() / 6.0;
    // Inset by one pixel on each side so that the 1-pixel border drawn over the path's edge stays
    // inside the pixmap.
    path.addRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), radius, radius);
    p.fillPath(path, g);
    p.setPen(QPen(colour.darker(150), 1));
    p.drawPath(path);
    p.setPen(Qt::white);
}

QPixmap drawTile(const QString &glyph, const QColor &colour, int size)
{
    QPixmap pm(size, size);
    // A new QPixmap's pixels are undefined; filling it transparent keeps the corners outside the
    // rounded tile see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintTile(p, pm.size(), colour);
    // The point size only serves to pick the family and weight; setPixelSize below replaces it.
    QFont f = Look::dejaVuSans(10, true);
    // One character takes half the side, and longer glyphs shrink with their length but never
    // below 8 pixels: at size 32, two characters get 32 / 1.5 = 21 pixels and four get 10.
    f.setPixelSize(glyph.size() <= 1 ? size / 2 : qMax(8, int(size / (glyph.size() * 0.75))));
    p.setFont(f);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
    return pm;
}

QFont wideTileFont(int height)
{
    QFont f = Look::verdana(10, true);
    // Three tenths of the height, at least 8 pixels: a 40-pixel tile gets 12-pixel text.
    f.setPixelSize(qMax(8, height * 3 / 10));
    return f;
}

QSize wideTileSize(const QString &text, int height)
{
    // A square for the glyph, the text's width in the tile font, and a third of the height as a
    // right margin: height 30 with a 100-pixel text gives 30 + 100 + 10 = 140 by 30.
    return QSize(height + QFontMetrics(wideTileFont(height)).horizontalAdvance(text) + height / 3, height);
}

QPixmap drawWideTile(const QString &glyph, const QString &text, const QColor &colour, int height)
{
    const QSize size = wideTileSize(text, height);
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintTile(p, size, colour);
    QFont f = Look::dejaVuSans(10, true);
    f.setPixelSize(height / 2);
    p.setFont(f);
    // The glyph fills the left square at half the height, as in a one-character tile.
    p.drawText(QRect(0, 0, height, height), Qt::AlignCenter, glyph);
    p.setFont(wideTileFont(height));
    // The text starts right after the square and its area runs to the right edge, so the height /
    // 3 margin stays empty after the text that wideTileSize measured.
    p.drawText(QRect(height, 0, size.width() - height, height), Qt::AlignLeft | Qt::AlignVCenter, text);
    return pm;
}

QPixmap drawPrinter(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The outline is a fortieth of the size wide but at least 1 pixel: 80 gives 2.
    const QPen outline(Look::charcoal(), qMax(1.0, s / 40.0));
    p.setPen(outline);
    // The blank sheet fed in at the back.
    p.setBrush(Qt::white);
    // Drawn before the body, which covers the sheet's lower part from 0.3 of the height down.
    p.drawRect(QRectF(s * 0.28, s * 0.06, s * 0.44, s * 0.3));
    // The body, with its paper slot and a lit button.
    QLinearGradient g(0, s * 0.3, 0, s * 0.72);
    g.setColorAt(0, Look::lightGrey());
    g.setColorAt(1, Look::slateGrey());
    p.setBrush(g);
    p.drawRoundedRect(QRectF(s * 0.06, s * 0.3, s * 0.88, s * 0.4), s * 0.06, s * 0.06);
    p.setBrush(Look::charcoal());
    p.drawRect(QRectF(s * 0.22, s * 0.58, s * 0.56, s * 0.05));
    p.setBrush(Look::forestGreen());
    p.drawEllipse(QRectF(s * 0.78, s * 0.38, s * 0.08, s * 0.08));
    // The printed sheet coming out at the front.
    p.setBrush(Qt::white);
    // Drawn after the body, so it covers the lower edge of the slot and seems to come out of it.
    p.drawRect(QRectF(s * 0.26, s * 0.6, s * 0.48, s * 0.34));
    p.setPen(QPen(Look::steelBlue(), qMax(1.0, s / 48.0)));
    // Three printed lines, at 0.70, 0.77 and 0.84 of the height.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(s * 0.32, s * (0.7 + 0.07 * i)), QPointF(s * 0.68, s * (0.7 + 0.07 * i)));
    return pm;
}
}  // namespace

Picture tile(const QString &glyph, const QColor &colour, int size)
{
    // The lambda keeps its own copies of the arguments, since it runs later, when the picture is
    // first painted.
    return Picture(QSize(size, size), [glyph, colour, size] { return drawTile(glyph, colour, size); });
}

Picture wideTile(const QString &glyph, const QString &text, const QColor &colour, int height)
{
    return Picture(wideTileSize(text, height),
                   [glyph, text, colour, height] { return drawWideTile(glyph, text, colour, height); });
}

Picture printer(int size)
{
    return Picture(QSize(size, size), [size] { return drawPrinter(size); });
}

}  // namespace Pictures

namespace ShellPictures {

namespace {


QPixmap blank(const QSize &s)
{
    QPixmap pm(s);
    pm.fill(Qt::transparent);
    return pm;
}

// A font of the look (`family`: Look::verdana, Look::arial...) sized in pixels.
QFont pixelFont(int px, bool bold = true, QFont (*family)(int, bool) = &Look::verdana)
{
    QFont f = family(10, bold);
    // The point size only picks the family and weight; the pixel size, at least 6, replaces it.
    f.setPixelSize(qMax(6, px));
    return f;
}

QPixmap drawLogo(int size)
{
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and to the left of the middle, so the light spot sits at the
    // top left.
    QRadialGradient g(size * 0.35, size * 0.3, size * 0.8);
    g.setColorAt(0, Look::softBlue());
    g.setColorAt(1, Look::productBlue());
    p.setBrush(g);
    // The outline is drawn on the circle's edge, half of it outside: the circle is inset by
    // half the pen and one pixel (for the smoothing of its edge) so that the whole outline
    // stays in the picture, at every size.
    const qreal pen = qMax(1, size / 32);
    // pen comes from integer division: size 64 gives a pen of 2 and an inset of 2, while size 20
    // gives 1 (20 / 32 is 0) and an inset of 1.5.
    const qreal inset = pen / 2 + 1;
    p.setPen(QPen(Look::deepNavy(), pen));
    p.drawEllipse(QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
    // The "V": two strokes meeting at the bottom, with a small orange dot above.
    QPainterPath v;
    v.moveTo(size * 0.25, size * 0.28);
    v.lineTo(size * 0.5, size * 0.74);
    v.lineTo(size * 0.75, size * 0.28);
    p.setBrush(Qt::NoBrush);
    // The white V is a stroke a ninth of the size wide, with round ends and a round join.
    p.setPen(QPen(Qt::white, size / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(v);
    p.setPen(Qt::NoPen);
    p.setBrush(Look::orange());
    // The dot sits centred between the two arms, level with their tops, with a radius of size /
    // 14.
    p.drawEllipse(QPointF(size * 0.5, size * 0.26), size / 14.0, size / 14.0);
    return pm;
}

QPixmap drawBanner(const QString &text, const QSize &size, const QColor &colour, int pixelSize, bool shadow)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(pixelFont(pixelSize, true, &Look::arial));
    if (shadow) {
        // The shadow is the same text moved 2 pixels right and down, drawn first so that the
        // coloured text lies over it.
        p.setPen(Look::textShadow());
        p.drawText(QRect(QPoint(2, 2), size), Qt::AlignCenter, text);
    }
    p.setPen(colour);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return pm;
}

QPixmap drawPadlock(int size)
{
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Shackle.
    p.setPen(QPen(Look::slateGrey(), size / 10.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of the ellipse;
    // its ends, at 0.355 of the height, meet the two straight legs that go down into the body.
    p.drawArc(QRectF(size * 0.25, size * 0.08, size * 0.5, size * 0.55), 0, 180 * 16);
    p.drawLine(QPointF(size * 0.25, size * 0.35), QPointF(size * 0.25, size * 0.45));
    p.drawLine(QPointF(size * 0.75, size * 0.35), QPointF(size * 0.75, size * 0.45));
    // Body.
    QLinearGradient g(0, size * 0.42, 0, size);
    g.setColorAt(0, Look::gold());
    g.setColorAt(1, Look::darkGoldenrod());
    p.setBrush(g);
    p.setPen(QPen(Look::darkGoldenrod4(), qMax(1.0, size / 40.0)));
    p.drawRoundedRect(QRectF(size * 0.14, size * 0.42, size * 0.72, size * 0.52), size / 12.0, size / 12.0);
    // Keyhole.
    p.setPen(Qt::NoPen);
    p.setBrush(Look::darkBronze());
    // The keyhole: a round hole with a slot hanging below it.
    p.drawEllipse(QPointF(size * 0.5, size * 0.62), size * 0.06, size * 0.06);
    p.drawRect(QRectF(size * 0.475, size * 0.62, size * 0.05, size * 0.16));
    return pm;
}

QPixmap drawKey(int size)
{
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Turns the drawing 35 degrees about the picture's centre, so that the key lies slanted.
    p.translate(size / 2.0, size / 2.0);
    p.rotate(-35);
    p.translate(-size / 2.0, -size / 2.0);
    QLinearGradient g(0, 0, size, size);
    g.setColorAt(0, Look::lightGold());
    g.setColorAt(1, Look::darkGoldenrod());
    p.setBrush(g);
    p.setPen(QPen(Look::darkGoldenrod4(), qMax(1.0, size / 40.0)));
    QPainterPath k;
    k.addEllipse(QRectF(size * 0.06, size * 0.34, size * 0.32, size * 0.32));
    k.addRect(QRectF(size * 0.36, size * 0.46, size * 0.56, size * 0.08));
    k.addRect(QRectF(size * 0.72, size * 0.54, size * 0.06, size * 0.12));
    k.addRect(QRectF(size * 0.84, size * 0.54, size * 0.06, size * 0.16));
    // Winding fill and simplified() merge the ring, shaft and teeth into one outline, so the pen
    // draws only the outer edge and not the lines where the shapes overlap.
    k.setFillRule(Qt::WindingFill);
    p.drawPath(k.simplified());
    p.setBrush(Qt::white);
    // The hole of the ring, drawn over the filled shape.
    p.drawEllipse(QPointF(size * 0.16, size * 0.5), size * 0.05, size * 0.05);
    return pm;
}

QPixmap drawNameButton(const QString &text, const QSize &size, const QColor &colour)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(130));
    QRectF r(1, 1, size.width() - 2, size.height() - 2);
    p.setBrush(g);
    p.setPen(QPen(colour.darker(160), 1));
    // The corner radius is a third of the height; the text below is 45 percent of it.
    p.drawRoundedRect(r, size.height() / 3.0, size.height() / 3.0);
    p.setFont(pixelFont(int(size.height() * 0.45)));
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
    return pm;
}

QPixmap drawArchive(const QString &glyph, const QColor &colour, int size)
{
    // A card with a folded corner and the archive's symbol on it.
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // m is the margin and fold the size of the folded corner: at 100 pixels they are 6 and 22.
    const qreal m = size * 0.06, fold = size * 0.22;
    QPainterPath card;
    card.moveTo(m, m);
    card.lineTo(size - m - fold, m);
    card.lineTo(size - m, m + fold);
    card.lineTo(size - m, size - m);
    card.lineTo(m, size - m);
    card.closeSubpath();
    p.setBrush(Look::cardShadow());
    p.setPen(Qt::NoPen);
    // The shadow is the card moved 3 pixels right and down, drawn before the card.
    p.drawPath(card.translated(3, 3));
    QLinearGradient g(0, 0, 0, size);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.setPen(QPen(colour.darker(150), 1.5));
    p.drawPath(card);
    QPainterPath corner;
    corner.moveTo(size - m - fold, m);
    corner.lineTo(size - m - fold, m + fold);
    corner.lineTo(size - m, m + fold);
    corner.closeSubpath();
    // The folded corner is a triangle in a lighter shade laid over the card's cut edge.
    p.setBrush(colour.lighter(180));
    p.drawPath(corner);
    // The symbol is a tile half the picture's size, drawn at once, centred across and placed 30
    // percent of the way down.
    const QPixmap symbol = Pictures::tile(glyph, colour.darker(120), int(size * 0.5)).pixmap();
    p.drawPixmap(QPointF((size - symbol.width()) / 2.0, size * 0.3), symbol);
    return pm;
}

QPixmap drawPdf(int size)
{
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.setPen(QPen(Look::grey(), 1));
    p.drawRect(QRectF(size * 0.18, size * 0.05, size * 0.64, size * 0.9));
    p.setBrush(Look::deepRed());
    p.setPen(Qt::NoPen);
    // The red band is wider than the page and runs over both of its sides; its corner radius is a
    // fixed 3 pixels.
    p.drawRoundedRect(QRectF(size * 0.05, size * 0.45, size * 0.9, size * 0.34), 3, 3);
    p.setPen(Qt::white);
    p.setFont(pixelFont(int(size * 0.26)));
    p.drawText(QRectF(size * 0.05, size * 0.45, size * 0.9, size * 0.34), Qt::AlignCenter,
               QStringLiteral("PDF"));
    return pm;
}

QPixmap drawEnvelope(int size)
{
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(size * 0.06, size * 0.22, size * 0.88, size * 0.56);
    p.setBrush(Look::paleCream());
    p.setPen(QPen(Look::darkBlue(), qMax(1.0, size / 24.0)));
    p.drawRect(r);
    // The flap: two lines from the top corners that meet 5 percent of the size below the centre.
    p.drawLine(r.topLeft(), QPointF(r.center().x(), r.center().y() + size * 0.05));
    p.drawLine(r.topRight(), QPointF(r.center().x(), r.center().y() + size * 0.05));
    return pm;
}

QPixmap drawGlobe(int size)
{
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(size * 0.4, size * 0.35, size * 0.7);
    g.setColorAt(0, Look::lightBlue());
    g.setColorAt(1, Look::royalBlue());
    p.setBrush(g);
    const QRectF r(size * 0.06, size * 0.06, size * 0.88, size * 0.88);
    p.setPen(QPen(Look::darkBlue(), qMax(1.0, size / 28.0)));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    // A narrower ellipse makes a meridian, then come the equator and the axis.
    p.drawEllipse(QRectF(size * 0.3, size * 0.06, size * 0.4, size * 0.88));
    p.drawLine(QPointF(r.left(), size / 2.0), QPointF(r.right(), size / 2.0));
    p.drawLine(QPointF(size / 2.0, r.top()), QPointF(size / 2.0, r.bottom()));
    return pm;
}

QPixmap drawRoundCommand(const QString &glyph, const QColor &colour, int size)
{
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(size * 0.35, size * 0.3, size * 0.75);
    g.setColorAt(0, colour.lighter(160));
    g.setColorAt(1, colour.darker(110));
    p.setBrush(g);
    const qreal pen = qMax(1.0, size / 30.0);
    // The same inset as the logo keeps the outline inside: size 60 gives a pen of 2 and an inset
    // of 2.
    const qreal inset = pen / 2 + 1;
    p.setPen(QPen(colour.darker(160), pen));
    p.drawEllipse(QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
    p.setPen(Qt::white);
    // One character takes 55 percent of the size, longer glyphs 30 percent.
    p.setFont(pixelFont(int(size * (glyph.size() > 1 ? 0.3 : 0.55))));
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
    return pm;
}

QPixmap drawWarning(const QSize &size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, Look::productBlue());
    g.setColorAt(1, Look::midnightNavy());
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(QPointF(0, 0), size), 10, 10);
    // The logo is two thirds of the height, vertically centred, 16 pixels from the left edge.
    const int lg = size.height() * 2 / 3;
    p.drawPixmap(16, (size.height() - lg) / 2, drawLogo(lg));
    // The text area begins 16 pixels past the logo and ends 12 pixels before the right edge.
    const QRect text(lg + 32, 10, size.width() - lg - 44, size.height() - 20);
    p.setPen(Qt::white);
    p.setFont(pixelFont(size.height() / 6, true, &Look::arial));
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Velmora Pro 3.0"));
    // The title goes at the top of the area and the notice, wrapped, at its bottom, in a smaller
    // regular font.
    p.setFont(pixelFont(size.height() / 13, false, &Look::arial));
    p.drawText(text, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
               QStringLiteral("Organizer per la casa e l'ufficio.\nQuesto programma è protetto "
                              "dalle leggi sul diritto d'autore: ne è vietata la riproduzione "
                              "non autorizzata."));
    return pm;
}

QPixmap drawSplash(const QSize &size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, Look::whiteSmoke());
    g.setColorAt(1, Look::paleBlue());
    p.setBrush(g);
    p.setPen(QPen(Look::slateGrey(), 1));
    // The half-pixel offset puts the 1-pixel outline on pixel centres, so it stays sharp and
    // inside the pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 12, 12);
    // The logo is half the height, centred across, 16 pixels from the top; the title's band, a
    // sixth of the height, starts 24 pixels below the logo, and the notice's band follows it.
    const int lg = size.height() / 2;
    p.drawPixmap((size.width() - lg) / 2, 16, drawLogo(lg));
    p.setPen(Look::productBlue());
    p.setFont(pixelFont(size.height() / 9, true, &Look::arial));
    p.drawText(QRect(0, lg + 24, size.width(), size.height() / 6), Qt::AlignCenter,
               QStringLiteral("Velmora Pro 3.0"));
    p.setPen(Look::umber());
    p.setFont(pixelFont(size.height() / 22, false, &Look::arial));
    p.drawText(QRect(10, lg + 24 + size.height() / 6, size.width() - 20, size.height() / 5),
               Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Progetto, programmazione e grafica: Velmora Software.\n"
                              "Tutti i diritti riservati."));
    return pm;
}

}  // namespace

// The pictures, drawn when first shown.
Picture logo(int size) { return Picture(QSize(size, size), [=] { return drawLogo(size); }); }
Picture banner(const QString &text, const QSize &size, const QColor &colour, int pixelSize, bool shadow)
{
    return Picture(size, [=] { return drawBanner(text, size, colour, pixelSize, shadow); });
}
Picture padlock(int size) { return Picture(QSize(size, size), [=] { return drawPadlock(size); }); }
Picture key(int size) { return Picture(QSize(size, size), [=] { return drawKey(size); }); }
Picture nameButton(const QString &text, const QSize &size, const QColor &colour)
{
    return Picture(size, [=] { return drawNameButton(text, size, colour); });
}
Picture archive(const QString &glyph, const QColor &colour, int size)
{
    return Picture(QSize(size, size), [=] { return drawArchive(glyph, colour, size); });
}
Picture pdf(int size) { return Picture(QSize(size, size), [=] { return drawPdf(size); }); }
Picture envelope(int size) { return Picture(QSize(size, size), [=] { return drawEnvelope(size); }); }
Picture globe(int size) { return Picture(QSize(size, size), [=] { return drawGlobe(size); }); }
Picture roundCommand(const QString &glyph, const QColor &colour, int size)
{
    return Picture(QSize(size, size), [=] { return drawRoundCommand(glyph, colour, size); });
}
Picture warning(const QSize &size) { return Picture(size, [=] { return drawWarning(size); }); }
Picture splash(const QSize &size) { return Picture(size, [=] { return drawSplash(size); }); }

}  // namespace ShellPictures
