#include "core/Report.h"

#include "core/Environment.h"
#include "core/PdfInfo.h"
#include "core/SafeWrite.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <functional>

namespace Reports {

namespace {

// Inner space of a text box, in millimetres.
constexpr double kPadX = 0.5;
constexpr double kPadY = 0.25;
// Tolerance of comparisons between positions, in millimetres.
constexpr double kEps = 0.01;

// Texts are measured at the resolution of the PDF writer, so that what is measured is what
// is painted there; printers paint each line where it was measured, without reflowing it.
constexpr int kMeasureDpi = 1200;

const QImage &measureDevice()
{
    static const QImage img = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(qRound(kMeasureDpi / 0.0254));
        i.setDotsPerMeterY(qRound(kMeasureDpi / 0.0254));
        return i;
    }();
    return img;
}

double pxToMm(double px) { return px * 25.4 / kMeasureDpi; }

QFont makeFont(const QString &family, double points, bool bold, bool italic)
{
    QFont f(family);
    const QString low = family.toLower();
    const bool mono = low.contains(QLatin1String("courier")) || low.contains(QLatin1String("mono"));
    f.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
    f.setFixedPitch(mono);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// --- laying out one band -------------------------------------------------------------------

// A band laid out on its own: what to paint, in millimetres from the band's top, and its height.
struct Block {
    std::vector<Report::Item> items;
    double height = 0;
};

// Boxes up to this height (label backgrounds, framed rows) are not split between pages.
constexpr double kKeepWhole = 15.0;

// Whether an item must stay whole on one page: text lines, pictures and small boxes.
bool atomic(const Report::Item &it)
{
    switch (it.kind) {
    case Report::Item::TextLine:
    case Report::Item::Picture: return true;
    case Report::Item::Fill:
    case Report::Item::Frame: return it.rect.height() <= kKeepWhole;
    case Report::Item::Line: return false;
    }
    return false;
}

// Breaks one line into pieces no wider than `width`, at blanks where it can, inside a word where
// a word alone is wider than the box. A box that wraps words drops the blank at each break; a
// box that does not wrap keeps every character (the blank ends the piece), so that a line of a
// fixed-pitch list is printed whole, only on more than one printed line.
QStringList breakLine(const QString &line, double width, const QFontMetricsF &fm, bool words)
{
    QStringList out;
    QString rest = line;
    const double widthPx = width / 25.4 * kMeasureDpi;
    while (fm.horizontalAdvance(rest) > widthPx && rest.size() > 1) {
        int fit = 1;
        while (fit < rest.size() && fm.horizontalAdvance(rest.left(fit + 1)) <= widthPx)
            ++fit;
        int cut = fit;
        int next = fit;
        const int blank = rest.left(fit + 1).lastIndexOf(QLatin1Char(' '));
        if (blank > 0) {
            cut = words ? blank : blank + 1;
            next = blank + 1;
        }
        out.append(rest.left(cut));
        rest = rest.mid(next);
    }
    out.append(rest);
    return out;
}

}  // namespace

// --- loading a template --------------------------------------------------------------------

struct ReportLoader {
    Report &r;
    double unit = 1.0;  // millimetres per template unit
    QJsonObject styles;

    static QJsonObject merged(QJsonObject base, const QJsonObject &over)
    {
        for (auto it = over.begin(); it != over.end(); ++it) {
            if (it.value().isObject() && base.value(it.key()).isObject())
                base.insert(it.key(), merged(base.value(it.key()).toObject(), it.value().toObject()));
            else
                base.insert(it.key(), it.value());
        }
        return base;
    }

    static QColor colour(const QJsonValue &v) { return v.isString() ? QColor(v.toString()) : QColor(); }

    bool objects(const QJsonArray &list, ReportBand &band)
    {
        for (const QJsonValue &v : list) {
            QJsonObject o = v.toObject();
            if (o.contains(QLatin1String("style")))
                o = merged(styles.value(o.value(QLatin1String("style")).toString()).toObject(), o);
            const QJsonObject rep = o.value(QLatin1String("repeat")).toObject();
            const int count = rep.isEmpty() ? 1 : rep.value(QLatin1String("count")).toInt(1);
            const int first = rep.value(QLatin1String("first")).toInt(1);
            const int digits = rep.value(QLatin1String("digits")).toInt(2);
            for (int i = 0; i < count; ++i) {
                QString name = o.value(QLatin1String("name")).toString();
                if (!rep.isEmpty())
                    name.replace(QLatin1Char('#'), QStringLiteral("%1").arg(first + i, digits, 10, QLatin1Char('0')));
                if (name.isEmpty()) {
                    r.m_error = QStringLiteral("object without a name");
                    return false;
                }
                if (r.findObject(name)) {
                    r.m_error = QStringLiteral("object %1 given twice").arg(name);
                    return false;
                }
                band.m_objects.push_back(object(o, name, i * rep.value(QLatin1String("dx")).toDouble(),
                                                i * rep.value(QLatin1String("dy")).toDouble()));
            }
        }
        return true;
    }

    std::unique_ptr<ReportObject> object(const QJsonObject &o, const QString &name, double dx, double dy)
    {
        auto obj = std::make_unique<ReportObject>();
        obj->m_name = name;
        const QString kind = o.value(QLatin1String("kind")).toString(QStringLiteral("text"));
        obj->m_kind = kind == QLatin1String("label")     ? ReportObject::Kind::Label
                      : kind == QLatin1String("picture") ? ReportObject::Kind::Picture
                      : kind == QLatin1String("line")    ? ReportObject::Kind::Line
                      : kind == QLatin1String("rect")    ? ReportObject::Kind::Rect
                                                         : ReportObject::Kind::Text;
        auto num = [&](const char *key) { return o.value(QLatin1String(key)).toDouble() * unit; };
        obj->m_rect = QRectF(num("x") + dx * unit, num("y") + dy * unit, num("w"), num("h"));
        const QJsonObject f = o.value(QLatin1String("font")).toObject();
        obj->m_font = makeFont(f.value(QLatin1String("family")).toString(QStringLiteral("Arial")),
                               f.value(QLatin1String("size")).toDouble(10),
                               f.value(QLatin1String("bold")).toBool(), f.value(QLatin1String("italic")).toBool());
        const QColor c = colour(o.value(QLatin1String("colour")));
        if (c.isValid())
            obj->m_colour = c;
        obj->m_background = colour(o.value(QLatin1String("background")));
        obj->m_frame = colour(o.value(QLatin1String("frame")));
        if (o.contains(QLatin1String("frameWidth")))
            obj->m_frameWidth = num("frameWidth");
        if (o.contains(QLatin1String("lineWidth")))
            obj->m_lineWidth = num("lineWidth");
        const QString h = o.value(QLatin1String("align")).toString();
        const QString va = o.value(QLatin1String("valign")).toString();
        obj->m_align = (h == QLatin1String("center") ? Qt::AlignHCenter
                        : h == QLatin1String("right") ? Qt::AlignRight
                                                      : Qt::AlignLeft)
                       | (va == QLatin1String("center") ? Qt::AlignVCenter
                          : va == QLatin1String("bottom") ? Qt::AlignBottom
                                                          : Qt::AlignTop);
        obj->m_wrap = o.value(QLatin1String("wrap")).toBool(true);
        if (o.contains(QLatin1String("text")))
            obj->setText(o.value(QLatin1String("text")).toString());
        const QString source = o.value(QLatin1String("source")).toString();
        if (!source.isEmpty())
            obj->m_picture = QImage(source);
        return obj;
    }

    bool load(const QByteArray &json)
    {
        QJsonParseError pe;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
        if (!doc.isObject()) {
            r.m_error = pe.errorString();
            return false;
        }
        const QJsonObject root = doc.object();
        unit = root.value(QLatin1String("unit")).toString() == QLatin1String("units") ? kMmPerUnit : 1.0;
        styles = root.value(QLatin1String("styles")).toObject();
        r.m_name = root.value(QLatin1String("name")).toString();
        const QJsonObject pdf = root.value(QLatin1String("pdf")).toObject();
        r.m_pdfTitle = pdf.value(QLatin1String("title")).toString(r.m_name);
        r.m_pdfSubject = pdf.value(QLatin1String("subject")).toString();
        r.m_pdfAuthor = pdf.value(QLatin1String("author")).toString();
        r.m_pdfCreator = pdf.value(QLatin1String("creator")).toString();

        const QJsonObject page = root.value(QLatin1String("page")).toObject();
        const QString size = page.value(QLatin1String("size")).toString(QStringLiteral("A4"));
        QPageSize ps(size == QLatin1String("A3")       ? QPageSize::A3
                     : size == QLatin1String("A5")     ? QPageSize::A5
                     : size == QLatin1String("Letter") ? QPageSize::Letter
                                                       : QPageSize::A4);
        const QJsonArray m = page.value(QLatin1String("margins")).toArray();
        auto margin = [&](int i) { return m.size() > i ? m.at(i).toDouble() * unit : 10.0; };
        r.m_layout = QPageLayout(ps,
                                 page.value(QLatin1String("orientation")).toString() == QLatin1String("landscape")
                                     ? QPageLayout::Landscape
                                     : QPageLayout::Portrait,
                                 QMarginsF(margin(0), margin(1), margin(2), margin(3)), QPageLayout::Millimeter);
        r.m_layout.setMode(QPageLayout::StandardMode);

        if (!objects(root.value(QLatin1String("objects")).toArray(), r.m_pageObjects))
            return false;
        for (const QJsonValue &bv : root.value(QLatin1String("bands")).toArray()) {
            const QJsonObject b = bv.toObject();
            auto band = std::make_unique<ReportBand>();
            band->m_name = b.value(QLatin1String("name")).toString();
            const QString kind = b.value(QLatin1String("kind")).toString();
            band->m_kind = kind == QLatin1String("title")    ? ReportBand::Kind::Title
                           : kind == QLatin1String("header") ? ReportBand::Kind::Header
                           : kind == QLatin1String("footer") ? ReportBand::Kind::Footer
                                                             : ReportBand::Kind::Data;
            band->m_height = b.value(QLatin1String("height")).toDouble() * unit;
            band->m_split = b.value(QLatin1String("split")).toBool(false);
            if (!band->m_name.isEmpty() && r.findBand(band->m_name)) {
                r.m_error = QStringLiteral("band %1 given twice").arg(band->m_name);
                return false;
            }
            ReportBand &ref = *band;
            r.m_bands.push_back(std::move(band));
            if (!objects(b.value(QLatin1String("objects")).toArray(), ref))
                return false;
        }
        return true;
    }
};

void ReportObject::setText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_lines = t.split(QLatin1Char('\n'));
}

Report::Report() = default;

Report::Report(const QString &path) : Report() { load(path); }

Report::~Report() = default;

void Report::clear()
{
    m_valid = false;
    m_error.clear();
    m_name.clear();
    m_pdfTitle.clear();
    m_pdfSubject.clear();
    m_pdfAuthor.clear();
    m_pdfCreator.clear();
    m_layout = QPageLayout();
    m_pageObjects.m_objects.clear();
    m_bands.clear();
    m_prepared = false;
    m_pages.clear();
}

bool Report::load(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        clear();
        m_error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    return loadJson(f.readAll());
}

bool Report::loadJson(const QByteArray &json)
{
    clear();
    ReportLoader loader{*this, 1.0, {}};
    m_valid = loader.load(json);
    if (!m_valid) {
        const QString why = m_error;
        clear();
        m_error = why;
    }
    return m_valid;
}

std::vector<ReportObject *> Report::allObjects() const
{
    std::vector<ReportObject *> out;
    for (const auto &o : m_pageObjects.m_objects)
        out.push_back(o.get());
    for (const auto &b : m_bands)
        for (const auto &o : b->m_objects)
            out.push_back(o.get());
    return out;
}

ReportObject *Report::findObject(const QString &name) const
{
    for (ReportObject *o : allObjects())
        if (o->m_name == name)
            return o;
    return nullptr;
}

ReportBand *Report::findBand(const QString &name) const
{
    for (const auto &b : m_bands)
        if (b->m_name == name)
            return b.get();
    return nullptr;
}

QStringList Report::objectNames() const
{
    QStringList out;
    for (ReportObject *o : allObjects())
        out.append(o->m_name);
    return out;
}

QStringList Report::bandNames() const
{
    QStringList out;
    for (const auto &b : m_bands)
        out.append(b->m_name);
    return out;
}

QString Report::variable(const QString &name) const
{
    if (m_vars.contains(name))
        return m_vars.value(name);
    if (name == QLatin1String("DATE"))
        return Environment::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    return {};
}

// --- preparing -----------------------------------------------------------------------------

namespace {

struct Laid {
    ReportObject *obj = nullptr;
    QRectF rect;        // as the template and the program set it
    double grown = 0;   // how much taller its contents make it
    double shift = 0;   // how far the growth of the objects above moves it down
    QStringList lines;  // the text lines as they are painted
    double lineHeight = 0;
};

}  // namespace

namespace {

Report::Item item(Report::Item::Kind kind, const QRectF &rect, const QColor &colour = QColor(), double width = 0)
{
    Report::Item it;
    it.kind = kind;
    it.rect = rect;
    it.colour = colour;
    it.width = width;
    return it;
}

Block layOutBand(const ReportBand &band, const std::function<QString(const QString &)> &expand)
{
    std::vector<Laid> laid;
    for (const auto &o : band.objects()) {
        Laid l;
        l.obj = o.get();
        l.rect = o->rectMm();
        if (o->isText()) {
            const QFontMetricsF fm(o->font(), &measureDevice());
            l.lineHeight = pxToMm(fm.lineSpacing());
            const double width = std::max(1.0, l.rect.width() - 2 * kPadX);
            for (const QString &line : o->lines())
                l.lines += breakLine(expand(line), width, fm, o->wordWrap());
            const double need = l.lines.size() * l.lineHeight + 2 * kPadY;
            l.grown = std::max(0.0, need - l.rect.height());
        }
        laid.push_back(l);
    }

    // An object moves down by the growth of every object that ends above its top, so that what
    // lies under a text that grew stays under it.
    std::vector<size_t> order(laid.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return laid[a].rect.top() < laid[b].rect.top(); });
    double moved = 0;
    double bottom = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        Laid &o = laid[order[k]];
        for (size_t j = 0; j < k; ++j) {
            const Laid &p = laid[order[j]];
            if (p.rect.bottom() <= o.rect.top() + kEps)
                o.shift = std::max(o.shift, p.shift + p.grown);
        }
        moved = std::max(moved, o.shift + o.grown);
        bottom = std::max(bottom, o.rect.bottom() + o.shift + o.grown);
    }

    Block block;
    block.height = std::max(band.heightMm() + moved, bottom);
    using It = Report::Item;
    // The texts are painted after the shapes and pictures, each object's lines together and the
    // objects in reading order (row by row, left to right), so that a label comes just before
    // the value beside it in the document: text copied from a PDF, or read aloud, comes in the
    // order in which the page is read, whatever the order of the template's objects.
    std::vector<std::vector<It>> texts;
    for (const Laid &l : laid) {
        const ReportObject &o = *l.obj;
        const QRectF r = l.rect.translated(0, l.shift).adjusted(0, 0, 0, l.grown);
        switch (o.kind()) {
        case ReportObject::Kind::Text:
        case ReportObject::Kind::Label: {
            if (o.background().isValid())
                block.items.push_back(item(It::Fill, r, o.background()));
            const double content = l.lines.size() * l.lineHeight;
            double y = r.top() + kPadY;
            if (o.alignment() & Qt::AlignVCenter)
                y = r.top() + (r.height() - content) / 2;
            else if (o.alignment() & Qt::AlignBottom)
                y = r.bottom() - kPadY - content;
            std::vector<It> lines;
            for (const QString &line : l.lines) {
                It it = item(It::TextLine,
                             QRectF(r.left() + kPadX, y, std::max(0.0, r.width() - 2 * kPadX), l.lineHeight), o.colour());
                it.text = line;
                it.font = o.font();
                it.align = o.alignment() & Qt::AlignHorizontal_Mask;
                lines.push_back(it);
                y += l.lineHeight;
            }
            if (!lines.empty())
                texts.push_back(std::move(lines));
            if (o.frame().isValid())
                block.items.push_back(item(It::Frame, r, o.frame(), o.frameWidthMm()));
            break;
        }
        case ReportObject::Kind::Rect:
            if (o.background().isValid())
                block.items.push_back(item(It::Fill, r, o.background()));
            if (o.frame().isValid())
                block.items.push_back(item(It::Frame, r, o.frame(), o.frameWidthMm()));
            break;
        case ReportObject::Kind::Line:
            block.items.push_back(item(It::Line, r, o.colour(), o.lineWidthMm()));
            break;
        case ReportObject::Kind::Picture:
            if (!o.picture().isNull()) {
                It it = item(It::Picture, r);
                it.picture = o.picture();
                block.items.push_back(it);
            }
            break;
        }
    }
    // Reading order of the text objects, by the middle of their first lines: those within a
    // millimetre of each other share a row, read left to right.
    const auto middle = [](const std::vector<It> &t) { return t.front().rect.center().y(); };
    std::stable_sort(texts.begin(), texts.end(),
                     [&](const std::vector<It> &a, const std::vector<It> &b) { return middle(a) < middle(b); });
    for (size_t i = 0; i < texts.size();) {
        size_t j = i + 1;
        while (j < texts.size() && middle(texts[j]) - middle(texts[i]) < 1.0)
            ++j;
        std::stable_sort(texts.begin() + i, texts.begin() + j, [](const std::vector<It> &a, const std::vector<It> &b) {
            return a.front().rect.left() < b.front().rect.left();
        });
        i = j;
    }
    for (const std::vector<It> &t : texts)
        block.items.insert(block.items.end(), t.begin(), t.end());
    return block;
}

// Where a block may be cut so that its first part fits `room`: above the first text line,
// picture or small box that would be cut in two. Zero when even the first of them does not fit.
double cutPoint(const Block &b, double room)
{
    double cut = room;
    bool moved = true;
    while (moved) {
        moved = false;
        for (const auto &it : b.items)
            if (atomic(it) && it.rect.top() < cut - kEps && it.rect.bottom() > cut + kEps) {
                cut = it.rect.top();
                moved = true;
            }
    }
    return std::max(0.0, cut);
}

// Splits a block at `cut`: what lies above stays in `b`, the rest is returned, moved up.
Block splitBlock(Block &b, double cut)
{
    Block rest;
    rest.height = b.height - cut;
    std::vector<Report::Item> keep;
    for (auto &it : b.items) {
        if (it.rect.bottom() <= cut + kEps) {
            keep.push_back(it);
        } else if (it.rect.top() >= cut - kEps) {
            it.rect.translate(0, -cut);
            rest.items.push_back(it);
        } else {
            // Fills, frames and vertical lines that run across the cut are drawn on both pages.
            Report::Item upper = it;
            upper.rect.setBottom(cut);
            keep.push_back(upper);
            it.rect.setTop(cut);
            it.rect.translate(0, -cut);
            rest.items.push_back(it);
        }
    }
    b.items = std::move(keep);
    b.height = cut;
    return rest;
}

void place(Report::Page &page, const Block &b, double y)
{
    for (Report::Item it : b.items) {
        it.rect.translate(0, y);
        page.push_back(it);
    }
}

}  // namespace

void Report::prepare()
{
    m_pages.clear();
    m_prepared = true;
    if (!m_valid)
        return;
    const auto expand = [this](const QString &text) {
        QString out = text;
        int from = 0;
        while ((from = out.indexOf(QLatin1Char('['), from)) >= 0) {
            const int end = out.indexOf(QLatin1Char(']'), from);
            if (end < 0)
                break;
            const QString name = out.mid(from + 1, end - from - 1);
            if (name == QLatin1String("DATE") || m_vars.contains(name)) {
                const QString value = variable(name);
                out.replace(from, end - from + 1, value);
                from += value.size();
            } else {
                from = end + 1;
            }
        }
        return out;
    };

    const double pageHeight = m_layout.paintRect(QPageLayout::Millimeter).height();
    std::vector<Block> titles, headers, footers, body;
    if (!m_pageObjects.objects().empty())
        body.push_back(layOutBand(m_pageObjects, expand));
    for (const auto &b : m_bands) {
        Block block = layOutBand(*b, expand);
        switch (b->kind()) {
        case ReportBand::Kind::Title: titles.push_back(std::move(block)); break;
        case ReportBand::Kind::Header: headers.push_back(std::move(block)); break;
        case ReportBand::Kind::Footer: footers.push_back(std::move(block)); break;
        case ReportBand::Kind::Data: body.push_back(std::move(block)); break;
        }
    }
    std::vector<bool> splits;
    if (!m_pageObjects.objects().empty())
        splits.push_back(true);
    for (const auto &b : m_bands)
        if (b->kind() == ReportBand::Kind::Data)
            splits.push_back(b->allowSplit());

    double footerHeight = 0;
    for (const Block &f : footers)
        footerHeight += f.height;
    // The room of the page above the footers; at least a fifth of the page stays for the body.
    const double bottom = std::max(pageHeight / 5, pageHeight - footerHeight);

    double y = 0;
    double bodyTop = 0;
    auto newPage = [&] {
        m_pages.emplace_back();
        y = 0;
        if (m_pages.size() == 1)
            for (const Block &t : titles) {
                place(m_pages.back(), t, y);
                y += t.height;
            }
        for (const Block &h : headers) {
            place(m_pages.back(), h, y);
            y += h.height;
        }
        bodyTop = y;
    };
    newPage();

    for (size_t i = 0; i < body.size(); ++i) {
        Block block = body[i];
        while (true) {
            const double room = bottom - y;
            if (block.height <= room + kEps || (room < 1.0 && y <= bodyTop + kEps)) {
                // It fits; or the page headers leave no room at all, and the band is painted over
                // the footer rather than never.
                place(m_pages.back(), block, y);
                y += block.height;
                break;
            }
            // A band that may not be split starts a new page (where it is split only when it is
            // taller than the page).
            if (y > bodyTop + kEps && !splits[i]) {
                newPage();
                continue;
            }
            double cut = cutPoint(block, room);
            if (cut <= kEps) {
                if (y > bodyTop + kEps) {
                    newPage();
                    continue;
                }
                cut = room;  // a single line taller than a whole page: cut it where the page ends
            }
            Block rest = splitBlock(block, cut);
            place(m_pages.back(), block, y);
            y += block.height;
            if (rest.items.empty())
                break;  // only empty space is left: it needs no page of its own
            newPage();
            block = std::move(rest);
        }
    }

    for (Page &page : m_pages) {
        double fy = pageHeight - footerHeight;
        for (const Block &f : footers) {
            place(page, f, fy);
            fy += f.height;
        }
    }
}

// --- painting ------------------------------------------------------------------------------

bool Report::render(QPagedPaintDevice *device)
{
    m_error.clear();
    if (!m_valid) {
        m_error = QStringLiteral("Modello di stampa non valido.");
        return false;
    }
    if (!m_prepared)
        prepare();
    if (!device) {
        m_error = QStringLiteral("Nessun dispositivo di stampa.");
        return false;
    }
    device->setPageLayout(m_layout);
    QPainter p;
    if (!p.begin(device)) {
        m_error = QStringLiteral("Impossibile avviare la stampa.");
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);
    const double sx = device->logicalDpiX() / 25.4;
    const double sy = device->logicalDpiY() / 25.4;
    auto px = [&](const QRectF &r) { return QRectF(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy); };
    for (size_t n = 0; n < m_pages.size(); ++n) {
        if (n > 0 && !device->newPage()) {
            m_error = QStringLiteral("Impossibile aggiungere una pagina.");
            p.end();
            return false;
        }
        for (const Item &it : m_pages[n]) {
            const QRectF r = px(it.rect);
            switch (it.kind) {
            case Item::Fill:
                p.fillRect(r, it.colour);
                break;
            case Item::Frame:
                p.setPen(QPen(it.colour, it.width * sx));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
                break;
            case Item::Line:
                p.setPen(QPen(it.colour, it.width * sx));
                p.drawLine(r.topLeft(), r.bottomRight());
                break;
            case Item::TextLine:
                p.setFont(it.font);
                p.setPen(it.colour);
                p.drawText(r, int(it.align | Qt::AlignTop) | Qt::TextDontClip | Qt::TextSingleLine, it.text);
                break;
            case Item::Picture: {
                QSizeF s = QSizeF(it.picture.size()).scaled(r.size(), Qt::KeepAspectRatio);
                const QRectF target(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2,
                                    s.width(), s.height());
                p.drawImage(target, it.picture);
                break;
            }
            }
        }
    }
    if (!p.end()) {
        m_error = QStringLiteral("Impossibile completare la stampa.");
        return false;
    }
    return true;
}

static QString xmlEscaped(const QString &s) { return s.toHtmlEscaped(); }

bool Report::exportPdf(const QString &path)
{
    m_error.clear();
    if (!m_valid) {
        m_error = QStringLiteral("Modello di stampa non valido.");
        return false;
    }
    // The PDF is written beside its final name and takes its place only when it is complete,
    // so that a failure leaves an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    // The document is made in memory first: its information dictionary gets the author and the
    // subject, which QPdfWriter does not write, before a byte reaches the file.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(m_pdfTitle);
        writer.setCreator(m_pdfCreator);
        writer.setResolution(kMeasureDpi);
        // Author and subject travel in the document's metadata packet.
        const QString xmp = QStringLiteral(
            "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
            "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
            "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
            "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
            " xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>"
            "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
            "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%2</rdf:li></rdf:Alt></dc:description>"
            "<dc:creator><rdf:Seq><rdf:li>%3</rdf:li></rdf:Seq></dc:creator>"
            "<xmp:CreatorTool>%4</xmp:CreatorTool>"
            "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
                                  .arg(xmlEscaped(m_pdfTitle), xmlEscaped(m_pdfSubject), xmlEscaped(m_pdfAuthor),
                                       xmlEscaped(m_pdfCreator));
        writer.setDocumentXmpMetadata(xmp.toUtf8());
        if (!render(&writer)) {
            file.cancelWriting();
            return false;
        }
    }
    QList<QPair<QByteArray, QString>> info;
    if (!m_pdfAuthor.isEmpty())
        info.append({QByteArrayLiteral("Author"), m_pdfAuthor});
    if (!m_pdfSubject.isEmpty())
        info.append({QByteArrayLiteral("Subject"), m_pdfSubject});
    const QByteArray complete = PdfInfo::withEntries(pdf, info);
    if (complete.isEmpty() && !info.isEmpty())
        qWarning("Report: the PDF's information dictionary was not found; author and subject are left out");
    const QByteArray &bytes = complete.isEmpty() ? pdf : complete;
    if (pdf.isEmpty() || file.write(bytes) != bytes.size()) {
        m_error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (file.error() != QFileDevice::NoError || file.size() == 0) {
        m_error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return SafeWrite::commit(file, &m_error);
}

// --- text for tests and the recorder --------------------------------------------------------

QStringList Report::pageTexts()
{
    if (!m_prepared)
        prepare();
    QStringList out;
    for (const Page &page : m_pages) {
        std::vector<const Item *> texts;
        for (const Item &it : page)
            if (it.kind == Item::TextLine)
                texts.push_back(&it);
        std::stable_sort(texts.begin(), texts.end(),
                         [](const Item *a, const Item *b) { return a->rect.center().y() < b->rect.center().y(); });
        // Texts whose middles lie within a millimetre of each other share a row, read left to right.
        QStringList lines;
        for (size_t i = 0; i < texts.size();) {
            size_t j = i + 1;
            while (j < texts.size() && texts[j]->rect.center().y() - texts[i]->rect.center().y() < 1.0)
                ++j;
            std::stable_sort(texts.begin() + i, texts.begin() + j,
                             [](const Item *a, const Item *b) { return a->rect.left() < b->rect.left(); });
            for (size_t k = i; k < j; ++k)
                lines.append(texts[k]->text);
            i = j;
        }
        out.append(lines.join(QLatin1Char('\n')));
    }
    return out;
}

QString Report::plainText() { return pageTexts().join(QLatin1Char('\f')); }

}  // namespace Reports
