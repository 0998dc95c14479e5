#pragma once
// Our report model over Qt's print support: the card sheets and list printouts of the program.
//
// A report comes from a template of our own (JSON, compiled in as a Qt resource under
// :/reports/): the page (size, orientation, margins), the bands (report title, page header,
// master data, page footer) and the named objects on them (texts, labels, pictures, lines,
// rectangles). The program finds an object by name, gives it its text or lines, sets heights,
// then prepares the report and hands it to the printer, the preview or the PDF writer.
//
// Preparing lays the report out on as many pages as it needs: a text that does not fit its box
// makes the box taller (a line wider than the box, when the box does not wrap words, is broken
// too) and moves down what lies below it; a band that does not fit the rest of a page goes on
// the next one, or is split between pages line by line; nothing is clipped away.
//
// Template format (all keys optional unless said; lengths in millimetres, or in report units
// of 96 to the inch when the template says "unit": "units"):
//   { "name": "...", "unit": "mm",
//     "pdf": { "title", "subject", "author", "creator" },
//     "page": { "size": "A4", "orientation": "portrait" | "landscape",
//               "margins": [left, top, right, bottom] },
//     "styles": { "styleName": { ...object keys... } },
//     "objects": [ ...objects placed directly on the page (its printable area)... ],
//     "bands": [ { "name", "kind": "title" | "header" | "data" | "footer", "height",
//                  "split": true, "objects": [ ... ] } ] }
//   object: { "name" (required), "kind": "text" | "label" | "picture" | "line" | "rect",
//             "style": "styleName", "x", "y", "w", "h",
//             "font": { "family", "size" (points), "bold", "italic" },
//             "colour": "#RRGGBB", "background": "#RRGGBB", "frame": "#RRGGBB", "frameWidth",
//             "align": "left" | "center" | "right", "valign": "top" | "center" | "bottom",
//             "wrap": true, "text": "...", "source": ":/picture.png", "lineWidth",
//             "repeat": { "count", "dx", "dy", "first", "digits" } }
//   "repeat" makes `count` objects from one entry: "#" in the name becomes the number (from
//   `first`, default 1, padded to `digits`, default 2) and each copy moves by dx, dy.
//   In a text, "[DATE]" is replaced by the report's date variable when the report is prepared.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPagedPaintDevice;

namespace Reports {

// Report units: 96 to the inch.
constexpr double kMmPerUnit = 25.4 / 96.0;
inline double unitsToMm(double u) { return u * kMmPerUnit; }
inline double mmToUnits(double mm) { return mm / kMmPerUnit; }

class ReportObject {
public:
    enum class Kind { Text, Label, Picture, Line, Rect };

    QString name() const { return m_name; }
    Kind kind() const { return m_kind; }
    bool isText() const { return m_kind == Kind::Text || m_kind == Kind::Label; }

    // The text, one line per entry (a text given with line breaks is split at them).
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    void setText(const QString &text);
    QStringList lines() const { return m_lines; }
    void clearLines() { m_lines.clear(); }
    void addLine(const QString &line) { m_lines.append(line); }

    // Place and size within the band (or the page's printable area), in millimetres.
    QRectF rectMm() const { return m_rect; }
    // Height in report units; the box grows at preparation when its text needs more.
    double height() const { return mmToUnits(m_rect.height()); }
    void setHeight(double units) { m_rect.setHeight(unitsToMm(units)); }

    void setPicture(const QImage &picture) { m_picture = picture; }
    QImage picture() const { return m_picture; }

    QFont font() const { return m_font; }
    QColor colour() const { return m_colour; }
    QColor background() const { return m_background; }
    QColor frame() const { return m_frame; }
    double frameWidthMm() const { return m_frameWidth; }
    double lineWidthMm() const { return m_lineWidth; }
    bool wordWrap() const { return m_wrap; }
    Qt::Alignment alignment() const { return m_align; }

private:
    friend class Report;
    friend struct ReportLoader;
    QString m_name;
    Kind m_kind = Kind::Text;
    QRectF m_rect;
    QFont m_font;
    QColor m_colour = Qt::black;
    QColor m_background;  // invalid: transparent
    QColor m_frame;       // invalid: no frame
    double m_frameWidth = 0.2;
    double m_lineWidth = 0.3;
    Qt::Alignment m_align = Qt::AlignLeft | Qt::AlignTop;
    bool m_wrap = true;
    QStringList m_lines;
    QImage m_picture;
};

class ReportBand {
public:
    enum class Kind { Title, Header, Data, Footer };

    QString name() const { return m_name; }
    Kind kind() const { return m_kind; }
    // Height in report units; the band grows at preparation when its objects need more.
    double height() const { return mmToUnits(m_height); }
    void setHeight(double units) { m_height = unitsToMm(units); }
    double heightMm() const { return m_height; }
    // Whether the band may be split between pages rather than moved whole to the next page
    // (a band taller than a page is split in any case).
    bool allowSplit() const { return m_split; }
    const std::vector<std::unique_ptr<ReportObject>> &objects() const { return m_objects; }

private:
    friend class Report;
    friend struct ReportLoader;
    QString m_name;
    Kind m_kind = Kind::Data;
    double m_height = 0;  // mm
    bool m_split = false;
    std::vector<std::unique_ptr<ReportObject>> m_objects;
};

class Report {
public:
    Report();
    // Loads the template at `path` (normally a resource, ":/reports/..."); see isValid().
    explicit Report(const QString &path);
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    bool load(const QString &path);
    bool loadJson(const QByteArray &json);
    bool isValid() const { return m_valid; }
    // What went wrong in the last load, prepare, render or export.
    QString errorString() const { return m_error; }

    QString name() const { return m_name; }
    QString pdfTitle() const { return m_pdfTitle; }
    QString pdfSubject() const { return m_pdfSubject; }
    QString pdfAuthor() const { return m_pdfAuthor; }
    QString pdfCreator() const { return m_pdfCreator; }

    QPageLayout pageLayout() const { return m_layout; }
    void setOrientation(QPageLayout::Orientation o) { m_layout.setOrientation(o); }

    // Objects and bands by name; nullptr when the template has none of that name.
    ReportObject *findObject(const QString &name) const;
    ReportBand *findBand(const QString &name) const;
    QStringList objectNames() const;
    QStringList bandNames() const;

    // The variables of the texts; [DATE] is today's date, "dd/mm/yyyy", unless set.
    void setVariable(const QString &name, const QString &value) { m_vars.insert(name, value); }
    QString variable(const QString &name) const;

    // Lays the report out on its pages, discarding an earlier preparation.
    void prepare();
    bool isPrepared() const { return m_prepared; }
    int pageCount() const { return int(m_pages.size()); }

    // Paints the prepared pages (preparing first when needed) on a printer or PDF writer,
    // whose page layout it sets. False, with errorString(), when the device cannot be painted.
    bool render(QPagedPaintDevice *device);
    // Writes the report as a PDF file at `path`, replacing a file of that name, with no dialog.
    // False, with errorString(), when the file cannot be written; an earlier file is then left
    // as it was.
    bool exportPdf(const QString &path);

    // The prepared text, page by page (pages separated by a form feed), each page's texts in
    // reading order (top to bottom, then left to right), one line each.
    QString plainText();
    QStringList pageTexts();

    // One thing to paint on a page, in millimetres from the top left of the printable area.
    struct Item {
        enum Kind { Fill, Frame, Line, TextLine, Picture } kind = Fill;
        QRectF rect;
        QColor colour;
        double width = 0;  // pen width of lines and frames
        QString text;
        QFont font;
        Qt::Alignment align = Qt::AlignLeft;
        QImage picture;
    };
    using Page = std::vector<Item>;
    const std::vector<Page> &pages() const { return m_pages; }

private:
    friend struct ReportLoader;
    void clear();
    std::vector<ReportObject *> allObjects() const;

    bool m_valid = false;
    QString m_error;
    QString m_name;
    QString m_pdfTitle, m_pdfSubject, m_pdfAuthor, m_pdfCreator;
    QPageLayout m_layout;
    ReportBand m_pageObjects;  // objects placed directly on the page
    std::vector<std::unique_ptr<ReportBand>> m_bands;
    QMap<QString, QString> m_vars;
    bool m_prepared = false;
    std::vector<Page> m_pages;
};

}  // namespace Reports
