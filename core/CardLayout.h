#pragma once
// Card layouts: one declarative table per card type, from which every offset and the card's
// size follow. Every byte of a card is read and written through this module and ArchiveFile.
//
// Slot kinds:
//  - Text:  one length byte L (0..capacity) then `capacity` bytes; the first L bytes are the
//           text in Windows-1252. Saved trimmed and cut to the capacity; the bytes after the
//           text are written as zeros.
//  - Flag:  a Text slot of capacity 2 holding "Sì" (02 53 EC) or "No" (02 4E 6F).
//  - Chars: a NUL-terminated array of `capacity` bytes, the NUL included; saved untrimmed and
//           cut at capacity - 1, read up to the first NUL.
//
// How a window shows a field once read is the layout's too: trimmed (every length-prefixed
// card), or as it stands in the card, blanks around it included (the yearly project and article
// cards, which keep what was typed; see CardView::shown).

#include "core/TextRules.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <atomic>
#include <initializer_list>
#include <cstring>
#include <optional>

enum class SlotKind { Text, Flag, Chars };

// What a window shows of a field read from a card: its text trimmed, or as stored.
enum class Shown { Trimmed, AsStored };

// Whether the record window shows a field: by its component (the rule, which the window checks
// when it is made), or not at all (a slot that the card keeps and no component shows).
enum class OnWindow { Shown, NotShown };

struct FieldDef {
    const char *component;  // the window component that shows it: "txtCliente", "chkRicontatta"
    SlotKind kind;
    int capacity;
    OnWindow onWindow = OnWindow::Shown;
};

struct CardField {
    QString component;  // "txtCliente"
    QString name;       // "Cliente": the component without its txt/chk/lbl prefix
    SlotKind kind;
    int capacity;
    int offset;    // byte offset of the slot within the card
    int slotSize;  // capacity + 1 for Text and Flag, capacity for Chars
    Shown shown = Shown::Trimmed;
    bool onWindow = true;  // the record window has its component (OnWindow)
};

class CardLayout {
public:
    // The six attachment fields that close most cards: the paths lblFile01..03, then the
    // descriptions lblDesc01..03, as length-prefixed slots of 250 or as NUL-terminated arrays of
    // 251 bytes.
    enum class Attachments { None, Slots, Arrays };

    // `texts` tells how the fields of the table are shown, `attachmentTexts` how the six
    // attachment fields are.
    CardLayout(const QString &typeName, std::initializer_list<FieldDef> fields,
               Attachments attachments = Attachments::None, Shown texts = Shown::Trimmed,
               Shown attachmentTexts = Shown::Trimmed);

    const QString &typeName() const { return m_type; }
    int size() const { return m_size; }
    int fieldCount() const { return int(m_fields.size()); }
    const CardField &field(int i) const { return m_fields.at(i); }
    const QList<CardField> &fields() const { return m_fields; }
    // Index of a field by name ("Cliente") or component ("txtCliente"); -1 when unknown.
    int indexOf(const QString &nameOrComponent) const;
    // Like indexOf, but a wrong name is a mistake in a table: it stops the program (core/Names.h).
    int at(const QString &nameOrComponent) const;

private:
    QString m_type;
    QList<CardField> m_fields;
    // Names and components to their field, for the look-ups that filters make on every card.
    QHash<QString, int> m_index;
    int m_size = 0;
};

// A field of a card type named once by code that reads it on every card (filters, sort keys,
// views): held at namespace scope, so that it is made while the program loads, and resolved by
// FieldRef::resolveAll() when the program starts. A wrong name then stops the program at start,
// in every build, naming the card type and the name (core/Names.h), and not at the first
// search of an archive that holds a card. Used before resolveAll has run (a test that makes no
// start-up), it resolves itself on its first use.
//
//     const FieldRef kAnnullata(&Libro::layout, "Annullata");
//     ... card.flag(kAnnullata) ...
class FieldRef {
public:
    using Layout = const CardLayout &(*)();
    FieldRef(Layout layout, const char *name);
    ~FieldRef();
    FieldRef(const FieldRef &) = delete;
    FieldRef &operator=(const FieldRef &) = delete;

    // The field's index in its layout.
    int index() const
    {
        const int i = m_index.load(std::memory_order_relaxed);
        return i >= 0 ? i : resolve();
    }
    operator int() const { return index(); }
    bool resolved() const { return m_index.load(std::memory_order_relaxed) >= 0; }
    const char *name() const { return m_name; }

    // Resolves every FieldRef that exists: run by the start-up, before any window is made.
    static void resolveAll();
    // Every FieldRef that exists, in the order they were made.
    static QList<const FieldRef *> all();

private:
    int resolve() const;

    Layout m_layout;
    const char *m_name;
    // Resolving gives the same index whichever thread does it first.
    mutable std::atomic<int> m_index{-1};
};

// Read-only access to the bytes of one card (inside a Card or a scan buffer).
class CardView {
public:
    CardView() = default;
    CardView(const CardLayout *layout, const char *data) : m_layout(layout), m_data(data) {}

    const CardLayout &layout() const { return *m_layout; }
    const char *data() const { return m_data; }

    // The field's text as stored (Text: its first L bytes, L clamped to the capacity; Chars: up
    // to the first NUL), decoded from Windows-1252, not trimmed.
    QString raw(int field) const;
    // The field's text, decoded and trimmed (list lines, pickers, exports).
    QString text(int field) const;
    QString text(const QString &name) const { return text(m_layout->at(name)); }
    // What a window shows of the field: its text trimmed, or as stored (raw) where the layout
    // shows it so.
    QString shown(int field) const;
    // The stored bytes of the field's text, not decoded (for fast scans).
    QByteArray bytes(int field) const;
    // The same bytes in place, without a copy; and without leading and trailing bytes of code 32
    // or below, which in Windows-1252 are the same characters as in the trimmed text.
    // (Both inline: scans call them for every field of every card.)
    QByteArrayView slot(int field) const;
    QByteArrayView trimmedSlot(int field) const;
    // A flag's state: true for "Sì", false for "No", nothing for any other text (trimmed).
    std::optional<bool> flag(int field) const;

private:
    const CardLayout *m_layout = nullptr;
    const char *m_data = nullptr;
};

inline QByteArrayView CardView::slot(int i) const
{
    const CardField &f = m_layout->field(i);
    const char *p = m_data + f.offset;
    if (f.kind == SlotKind::Chars) {
        const void *nul = std::memchr(p, 0, size_t(f.capacity));
        return QByteArrayView(p, nul ? static_cast<const char *>(nul) - p : f.capacity);
    }
    // A length byte larger than the capacity (a damaged file) is clamped: nothing is ever
    // read past the slot.
    return QByteArrayView(p + 1, qMin(int(static_cast<unsigned char>(p[0])), f.capacity));
}

inline QByteArrayView CardView::trimmedSlot(int i) const { return Text::trimBytes(slot(i)); }

// One card held in memory, zero-filled when new.
class Card {
public:
    explicit Card(const CardLayout &layout);

    const CardLayout &layout() const { return *m_layout; }
    CardView view() const { return CardView(m_layout, m_bytes.constData()); }
    const QByteArray &bytes() const { return m_bytes; }
    // Replaces the whole card with `data` (exactly layout().size() bytes).
    void setBytes(const QByteArray &data);

    QString raw(int field) const { return view().raw(field); }
    QString text(int field) const { return view().text(field); }
    QString text(const QString &name) const { return view().text(name); }
    QString shown(int field) const { return view().shown(field); }
    std::optional<bool> flag(int field) const { return view().flag(field); }

    // Stores a text: Text and Flag slots trimmed, then converted to Windows-1252 and cut to the
    // capacity; Chars slots untrimmed and cut at capacity - 1. Unused bytes become zeros.
    void setText(int field, const QString &value);
    void setText(const QString &name, const QString &value) { setText(m_layout->at(name), value); }
    // Stores "Sì" or "No".
    void setFlag(int field, bool yes);

private:
    const CardLayout *m_layout;
    QByteArray m_bytes;
};

namespace CardFlag {
inline QString yes() { return QStringLiteral("S\u00ec"); }
inline QString no() { return QStringLiteral("No"); }
}  // namespace CardFlag
