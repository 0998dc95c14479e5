#pragma once
// The main record window of an archive: one card of the archive file at a time.
//
// Every archive window derives from RecordWindow, builds its components from its RecordLayout
// (buildLayout, through RecordBuilder) or by hand, named as its card layout names them, plus
// `lblPosizione`, `panInfo` and the commands that it has, and then hands its description, a
// RecordConfig, to setupRecord(). From then on the pattern runs the window:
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
// The archive file is the configuration's ArchiveSource, asked afresh at every operation.
// Search and list windows load a card with showCard().

#include "core/ArchiveSource.h"
#include "core/CardLayout.h"
#include "patterns/RecordLayout.h"
#include "platform/Platform.h"
#include "widgets/Showing.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;

// Input rules of a field; combine with |.
namespace InputRule {
enum : int {
    // Digits only: 0-9, Backspace, Delete, the left and right arrows (and Enter) pass. A
    // digits-only field says what it holds (FieldRules::Digits), one of the two, never both:
    DigitsQuantity = 1,  // a count the window fills in: the focus arriving selects it
    DigitsCode = 32,     // an identifier the user typed: a click puts the cursor where it lands
    UpperOnKey = 2,      // upper-cased (a-z only) after every key release
    TrimOnKey = 4,       // trimmed after every key release
    UpperOnLeave = 8,    // upper-cased on leaving the field
    TrimOnLeave = 16,    // trimmed on leaving the field
};
}

// The object names of the pattern's commands, by what they do. A command that the window does
// not have is simply not there (an empty name, or its usual name below with no component of
// that name); a name the archive gives must be a component of the window.
struct RecordCommands {
    QString newCard = QStringLiteral("cmdNuovo");
    QString duplicate = QStringLiteral("cmdDuplica");
    QString attach = QStringLiteral("cmdFile");
    QString save = QStringLiteral("cmdSalva");
    QString first = QStringLiteral("cmdPrimo");
    QString previous = QStringLiteral("cmdIndietro");
    QString next = QStringLiteral("cmdAvanti");
    QString last = QStringLiteral("cmdUltimo");
    QString help = QStringLiteral("cmdGuida");
    QString exit = QStringLiteral("cmdEsci");
};

// The pattern's messages, where an archive words one differently.
struct RecordTexts {
    QString inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    QString updated =
        QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    QString emptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
    QString duplicateNeedsSaved =
        QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                       "questa è stata inserita in archivio.");
    QString duplicated =
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                       "Al termine premere Salva per inserire la scheda in archivio.");
};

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
    using Hint = RecordHint;

    const CardLayout *layout = nullptr;
    // The archive file: ArchiveSource::fixed("Contatti.pro"), or a label of the window
    // (LabelSource::fromLabel(this, "lblFile")) for the yearly archives.
    ArchiveSource archive;
    QString tag;          // caller tag handed to the attachments dialog ("clienti")
    QString firstField;   // the field that takes the focus on a blank card
    RecordCommands commands;
    RecordTexts texts;
    QList<Required> required;
    // Enter in chain[i] moves the focus to chain[i + 1]; repeat the first name at the end of a
    // chain that goes round. Empty: the chains of the field table that buildLayout() built
    // (RecordLayout::enterChains()), unless `noEnterChain`.
    QList<QStringList> enterChains;
    bool noEnterChain = false;
    QList<Rule> inputRules;
    // Every edit and combo edit of the layout may be typed up to its slot's capacity, except
    // these.
    QList<Limit> typingLimits;
    // The text that a field holds on a blank card when not empty (a hidden "No" label...).
    QList<Value> blankValues;
    // The yellow `eff` rectangle behind every edit, combo edit and memo of the layout.
    bool highlight = true;
    // The boxed look (widgets/BoxedLook) on every one-line edit of the card instead of the `eff`
    // rectangles: alice blue with a sky-blue border, yellow while focused. The path of a
    // digital-copy block takes neither look.
    bool boxed = false;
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
    // Whether duplicating opens the archive (for reading) to make sure that the copy can be
    // saved there; false keeps the duplicate to the window, as the bills window does.
    bool duplicateOpensArchive = true;
    // The box that reports a failed save.
    Platform::MsgKind saveFailure = Platform::MsgKind::Error;
};

class RecordWindow : public Showing<QWidget> {
    Q_OBJECT
public:
    // Loads a card into the window: every field of the card (texts trimmed or as stored, as the
    // card layout shows them; check boxes by the yes/no rule; the attachment labels) and `position`, the card's 1-based position in the
    // archive, into `lblPosizione`; then tells the archive (cardShown). Used by the navigation
    // and by the search and list windows.
    void showCard(const CardView &card, int position);

    // The 1-based position shown in `lblPosizione`, 0 while a new card is being typed.
    int position() const;

    const CardLayout &cardLayout() const { return *m_cfg.layout; }
    const RecordConfig &config() const { return m_cfg; }
    // The archive file's full path, as the source names it now.
    QString archivePath() const { return m_cfg.archive.path(); }

    // The pattern's own texts (the archive-access text is every archive window's:
    // ArchiveTexts::accessFailure()).
    static QString emptyArchiveText() { return RecordTexts().emptyArchive; }
    static QString updatedText() { return RecordTexts().updated; }
    static QString insertedText() { return RecordTexts().inserted; }
    static QString duplicateNeedsSavedText() { return RecordTexts().duplicateNeedsSaved; }
    static QString duplicatedText() { return RecordTexts().duplicated; }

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

    // Builds the window from its tables (RecordBuilder) on `page` (the window itself unless
    // given): call it before setupRecord(). The pictures' hints are added to the
    // configuration's, and the field table's Enter chains serve unless it gives its own.
    void buildLayout(const RecordLayout &layout, QWidget *page = nullptr);

    // Installs the pattern on the components already built: call it at the end of the
    // window's constructor. Sets the process-wide formats too.
    void setupRecord(const RecordConfig &config);

    // --- what an archive may add to the pattern -------------------------------------------
    // Builds the card to save from the window (default: every field from its component).
    virtual void fillCard(Card &card) const;
    // Writes a card that was read into the window (default: every field into its component).
    virtual void fillWindow(const CardView &card);
    // After a card was loaded into the window and its 1-based position shown, by the navigation
    // (once the archive file is closed) or by a search or list window.
    virtual void cardShown(int position) { Q_UNUSED(position); }
    // After the pattern emptied the window for a new card, before the focus moves.
    virtual void blankCard() {}
    // After the pattern emptied the duplicated card's fields, before the archive is reached.
    virtual void cardDuplicated() {}
    // A required field was found empty and its warning shown, before it takes the focus (a
    // window whose fields lie on pages shows the page first).
    virtual void requiredMissing(QWidget *field) { Q_UNUSED(field); }
    // After the required fields passed, before the card is built: the archive's own checks (each
    // shows its message and moves the focus) and its last touches to the fields; false stops the
    // save before the archive is reached.
    virtual bool beforeSave() { return true; }
    // After a successful save, with the card's 1-based position, before the message.
    virtual void cardSaved(int position) { Q_UNUSED(position); }
    // After the message of a successful save has been shown, with the card's 1-based position.
    virtual void saveReported(int position) { Q_UNUSED(position); }

    void setPosition(int position);  // 0 empties the label
    // The window's component `name`; a name that finds nothing stops the program, naming the
    // window and the name (core/Names.h).
    QWidget *component(const QString &name) const;
    void focusField(QWidget *field);

    void shown() override { FormShow(); }
    void closeEvent(QCloseEvent *e) override;

    // Connects the click of the picture `name` to one of the window's own handlers.
    template <class W>
    void onClick(const char *name, void (W::*handler)())
    {
        connectClick(name, static_cast<W *>(this), [this, handler] { (static_cast<W *>(this)->*handler)(); });
    }

private:
    void connectClick(const char *name, QObject *context, std::function<void()> handler);
    void connectCommands();
    void resolveNames() const;
    // The component of a card field, or nullptr for a field that the window does not show (an
    // attachment label of a window without attachments, a field marked OnWindow::NotShown).
    QWidget *fieldComponent(const QString &name) const;
    void installRules();
    void installHints();

    enum class Move { First, Previous, Next, Last };
    void navigate(Move move);
    void newCard();
    void blankField(QWidget *w, const QString &name);
    QString blankValue(const QString &component) const;
    QLabel *positionLabel() const;

    RecordConfig m_cfg;
    QList<RecordHint> m_layoutHints;
    QList<QStringList> m_layoutChains;
    QStringList m_layoutFields;  // the field components that buildLayout() made
};
