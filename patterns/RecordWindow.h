#pragma once
// The main record window of an archive: one card of the archive file at a time.
//
// Every archive window derives from RecordWindow, builds its own components (named as its
// card layout names them, plus `lblPosizione`, `panInfo` and the commands `cmdNuovo`,
// `cmdDuplica`, `cmdFile`, `cmdSalva`, `cmdPrimo`, `cmdIndietro`, `cmdAvanti`, `cmdUltimo`,
// `cmdGuida`, `cmdEsci` that it has) and then hands its description, a RecordConfig, to
// setupRecord(). From then on the pattern runs the window:
//
//  - showing the window (not a spontaneous show) and the new-card command start a blank card:
//    every field of the card empty (or at its blank value), check boxes cleared, combo edits
//    deselected, attachment labels and the position emptied, the focus in the first field;
//  - the four arrows move through the archive and show the 1-based position in `lblPosizione`;
//    a card is read whole first and the window is filled only when the read succeeded;
//  - saving checks the required fields in order, then updates the card at the position or
//    appends it; any failure shows the archive-access text and keeps fields and position;
//  - duplicating empties the attachments, the position and the archive's own set of fields;
//  - the attach command runs the attachments dialog on the six hidden labels;
//  - the Enter chains, the input rules, the typing limits, the yellow `eff` highlight, the hints
//    in `panInfo`, the help text, and exit / close showing the start menu.
//
// Search and list windows load a card with showCard().

#include "core/CardLayout.h"
#include "platform/Platform.h"

#include <QColor>
#include <QHash>
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class ClickImage;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Input rules of a field; combine with |.
namespace InputRule {
enum : int {
    Digits = 1,         // only 0-9, Backspace, Delete, left and right arrows (and Enter) pass
    UpperOnKey = 2,     // upper-cased (a-z only) after every key release
    TrimOnKey = 4,      // trimmed after every key release
    UpperOnLeave = 8,   // upper-cased on leaving the field
    TrimOnLeave = 16,   // trimmed on leaving the field
};
}

// What an archive window tells the pattern about itself.
struct RecordConfig {
    struct Required {
        QString component;  // tested in order, on the trimmed text
        QString warning;    // shown (warning box) for the first empty one, which takes the focus
    };
    struct Rule {
        QString component;
        int rules;  // InputRule flags
    };
    struct Limit {
        QString component;
        int limit;  // typing limit replacing the slot's capacity; 0 for none
    };
    struct Value {
        QString component;
        QString text;
    };
    struct Hint {
        QString component;
        QString text;
    };

    const CardLayout *layout = nullptr;
    QString fileName;     // the archive file beside the executable ("Contatti.pro")
    QString tag;          // caller tag handed to the attachments dialog ("clienti")
    QString firstField;   // the field that takes the focus on a blank card
    QList<Required> required;
    // Enter in chain[i] moves the focus to chain[i + 1]; repeat the first name at the end of a
    // chain that goes round.
    QList<QStringList> enterChains;
    QList<Rule> inputRules;
    // Every edit and combo edit of the layout may be typed up to its slot's capacity, except
    // these.
    QList<Limit> typingLimits;
    // The text that a field holds on a blank card when not empty (a hidden "No" label...).
    QList<Value> blankValues;
    // The yellow `eff` rectangle behind every edit, combo edit and memo of the layout.
    bool highlight = true;
    QString initialHint = QStringLiteral("Pronto per archiviare una nuova scheda...");
    QList<Hint> hints;
    QString helpTitle;
    QStringList helpParagraphs;
    // Duplicate: besides the attachments and the position, these fields go back to their blank
    // value (check boxes are cleared); the focus then goes to duplicateFocus (firstField when
    // empty); a failure to reach the archive is shown in a box of kind duplicateFailure.
    QStringList duplicateClears;
    QString duplicateFocus;
    Platform::MsgKind duplicateFailure = Platform::MsgKind::Error;
    // The box that reports a failed save.
    Platform::MsgKind saveFailure = Platform::MsgKind::Error;
};

// How an archive window is laid out, told as tables: a centred panel holding the fields in
// shaded sections (each with its picture at the left, the fields in rows of labelled cells) and
// the white column of command pictures, two to a row, with the four arrows and the position
// below them; the status strip at the bottom.
struct RecordLayout {
    enum class Kind { Edit, Centred, Combo, Check };
    struct Field {
        const char *component;
        const char *label;   // shown above the field (the text of a check box)
        int section;         // 0 for the top section
        int row;             // row within the section
        int stretch;         // share of the row; 0 for a narrow field of fixed width
        Kind kind;
        const char *button = nullptr;  // the picture beside the field
    };
    struct Command {
        const char *name;
        const char *caption;  // drawn under the picture; empty for arrows and field buttons
        const char *glyph;
        QRgb colour;
        const char *hint;     // written into the status strip when the pointer passes over it
    };

    QString caption;
    QColor gradientTop;
    QColor sectionColour = QColor(0xD6, 0xE2, 0xEE);
    QColor stripColour;
    QStringList sectionGlyphs;  // one per section, top to bottom
    QList<Field> fields;
    QHash<QString, QStringList> comboItems;  // the list of each combo edit
    QList<Command> commands;                 // the command column
    QList<Command> arrows;                   // first, previous, next, last
    QList<Command> fieldButtons;
};

class RecordWindow : public QWidget {
    Q_OBJECT
public:
    // Loads a card into the window: every field of the card (texts trimmed, check boxes by the
    // yes/no rule, the attachment labels) and `position`, the card's 1-based position in the
    // archive, into `lblPosizione`. Used by the navigation and by the search and list windows.
    void showCard(const CardView &card, int position);

    // The 1-based position shown in `lblPosizione`, 0 while a new card is being typed.
    int position() const;

    const CardLayout &cardLayout() const { return *m_cfg.layout; }
    const RecordConfig &config() const { return m_cfg; }
    // The archive file's full path (beside the executable unless the window says otherwise).
    virtual QString archivePath() const;

    // The pattern's texts.
    static QString accessFailureText();
    static QString emptyArchiveText();
    static QString updatedText();
    static QString insertedText();
    static QString duplicateNeedsSavedText();
    static QString duplicatedText();

public slots:
    void FormShow();
    void cmdNuovoClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdFileClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    explicit RecordWindow(QWidget *parent = nullptr);

    // Installs the pattern on the components already built: call it at the end of the
    // window's constructor. Sets the process-wide formats too.
    void setupRecord(const RecordConfig &config);

    // --- what an archive may add to the pattern -------------------------------------------
    // Builds the card to save from the window (default: every field from its component).
    virtual void fillCard(Card &card) const;
    // Writes a card that was read into the window (default: every field into its component).
    virtual void fillWindow(const CardView &card);
    // After the pattern emptied the window for a new card, before the focus moves.
    virtual void blankCard() {}
    // After the pattern emptied the duplicated card's fields, before the archive is reached.
    virtual void cardDuplicated() {}
    // After a successful save, with the card's 1-based position, before the message.
    virtual void cardSaved(int position) { Q_UNUSED(position); }

    void setPosition(int position);  // 0 empties the label
    QWidget *component(const QString &name) const;
    void focusField(QWidget *field);

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

    // Builds the window from its tables: call it before setupRecord(). The commands' hints are
    // added to the configuration's.
    void buildLayout(const RecordLayout &layout);
    // Connects the click of the picture `name` to one of the window's own handlers.
    template <class W>
    void onClick(const char *name, void (W::*handler)())
    {
        connectClick(name, static_cast<W *>(this), [this, handler] { (static_cast<W *>(this)->*handler)(); });
    }

    // --- building blocks of the archive windows -------------------------------------------
    // A one-line edit in bold "Verdana" 12.
    static QLineEdit *makeEdit(QWidget *parent, const QString &name);
    // An editable combo box with a fixed list; typing never adds to the list or completes.
    static QComboBox *makeComboEdit(QWidget *parent, const QString &name, const QStringList &items);
    static QCheckBox *makeCheckBox(QWidget *parent, const QString &name, const QString &text);
    // A clickable picture with a generated tile and an optional caption under it.
    static ClickImage *makeCommand(QWidget *parent, const QString &name, const QString &caption,
                                   const QString &glyph, const QColor &colour, int size = 48);
    // A field with its label above it (and an optional button beside it), with room around the
    // field for its highlight rectangle.
    static QWidget *labelledField(QWidget *parent, const QString &label, QWidget *field,
                                  QWidget *button = nullptr);
    // The bold position label between the arrows.
    static QLabel *makePositionLabel(QWidget *parent);
    // The six hidden attachment labels lblFile01..lblDesc03.
    static void makeAttachmentLabels(QWidget *parent);
    // The status strip `panInfo`: white "Tahoma" 12 on a strip of `colour`.
    static QLabel *makeInfoStrip(QWidget *parent, const QColor &colour);

private:
    void connectClick(const char *name, QObject *context, std::function<void()> handler);

    enum class Move { First, Previous, Next, Last };
    void navigate(Move move);
    void newCard();
    void blankField(QWidget *w, const QString &name);
    QString blankValue(const QString &component) const;
    QLabel *positionLabel() const;

    RecordConfig m_cfg;
    QList<RecordConfig::Hint> m_layoutHints;
};
