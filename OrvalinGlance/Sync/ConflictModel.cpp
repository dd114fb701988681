#include "OrvalinGlance/Sync/ConflictModel.h"

#include "OrvalinGlance/Style/GlanceText.h"

#include <set>

namespace {

// What each sync kind is called: its own heading, its phrase in the next
// line, and the list heading when every item is of this kind.
struct KindTexts {
    const char* kind;
    const char* heading;
    const char* phrase;
    const char* one;
    const char* many;
};

const KindTexts kindTable[] = {
    //: Sync conflict screen, heading
    {"settings", QT_TRANSLATE_NOOP("GlanceText", "Your settings were changed in two places"),
     //: Sync questions, what is next: "Next: your settings."
     QT_TRANSLATE_NOOP("GlanceText", "your settings"), nullptr, nullptr},
    //: Sync conflict screen, heading; a vanel set is a board of vanels
    {"board", QT_TRANSLATE_NOOP("GlanceText", "A vanel set was changed in two places"),
     //: Sync questions, what is next: "Next: a vanel set."
     QT_TRANSLATE_NOOP("GlanceText", "a vanel set"),
     //: Sync conflict screen, heading over a list of one
     QT_TRANSLATE_NOOP("GlanceText", "One vanel set was changed in two places"),
     //: Sync conflict screen, heading over a list; %n is the number, always 2 or more
     QT_TRANSLATE_N_NOOP("GlanceText", "%n vanel sets were changed in two places")},
    //: Sync conflict screen, heading
    {"subscription", QT_TRANSLATE_NOOP("GlanceText", "A pack was changed in two places"),
     //: Sync questions, what is next: "Next: a pack."
     QT_TRANSLATE_NOOP("GlanceText", "a pack"),
     //: Sync conflict screen, heading over a list of one
     QT_TRANSLATE_NOOP("GlanceText", "One pack was changed in two places"),
     //: Sync conflict screen, heading over a list; %n is the number, always 2 or more
     QT_TRANSLATE_N_NOOP("GlanceText", "%n packs were changed in two places")},
    //: Sync conflict screen, heading
    {"vanel", QT_TRANSLATE_NOOP("GlanceText", "A prompt was changed in two places"),
     //: Sync questions, what is next: "Next: a prompt."
     QT_TRANSLATE_NOOP("GlanceText", "a prompt"),
     //: Sync conflict screen, heading over a list of one
     QT_TRANSLATE_NOOP("GlanceText", "One prompt was changed in two places"),
     //: Sync conflict screen, heading over a list; %n is the number, always 2 or more
     QT_TRANSLATE_N_NOOP("GlanceText", "%n prompts were changed in two places")},
};
// Any other kind reads as a prompt on its own and as a thing in a list.
const KindTexts& promptTexts = kindTable[3];
const KindTexts thingTexts = {"", nullptr, nullptr,
                              //: Sync conflict screen, heading over a list of one
                              QT_TRANSLATE_NOOP("GlanceText", "One thing was changed in two places"),
                              //: Sync conflict screen, heading over a list; %n is the number, always 2 or more
                              QT_TRANSLATE_N_NOOP("GlanceText", "%n things were changed in two places")};

const KindTexts* textsOf(const QString& kind)
{
    for (const KindTexts& texts : kindTable) {
        if (kind == QLatin1String(texts.kind))
            return &texts;
    }
    return nullptr;
}

QString phrase(const QString& kind)
{
    const KindTexts* texts = textsOf(kind);
    return GlanceText::tr((texts ? *texts : promptTexts).phrase);
}
} // namespace

ConflictModel::ConflictModel(QObject* parent)
    : QObject(parent)
{
}

void ConflictModel::setTwins(std::optional<Twins> twins)
{
    const bool pageWentAway = m_twins && !twins;
    m_twins = std::move(twins);
    emit twinsChanged();
    emit changed();
    if (pageWentAway && m_page >= 1)
        setPage(m_page - 1);
}

void ConflictModel::setPage(qint64 page)
{
    m_page = page;
    emit pageChanged();
    emit changed();
}

void ConflictModel::setItems(std::vector<Item> items)
{
    m_items = std::move(items);
    emit itemsChanged();
    emit changed();
}

void ConflictModel::setChosen(std::map<QUuid, bool> chosen)
{
    m_chosen = std::move(chosen);
    emit chosenChanged();
    emit changed();
}

void ConflictModel::choose(const QUuid& id, bool keepsMine)
{
    auto chosen = m_chosen;
    chosen[id] = keepsMine;
    setChosen(std::move(chosen));
}

qint64 ConflictModel::pageCount() const
{
    return static_cast<qint64>(m_items.size()) + (m_twins ? 1 : 0);
}

std::optional<ConflictModel::Item> ConflictModel::currentItem() const
{
    const qint64 index = m_twins ? m_page - 1 : m_page;
    if (index < 0 || index >= static_cast<qint64>(m_items.size()))
        return std::nullopt;
    return m_items[static_cast<std::size_t>(index)];
}

bool ConflictModel::allAnswered() const
{
    return std::all_of(m_items.begin(), m_items.end(),
                       [this](const Item& item) { return m_chosen.count(item.id) > 0; });
}

qint64 ConflictModel::remaining() const
{
    return static_cast<qint64>(m_items.size()) - static_cast<qint64>(m_chosen.size());
}

QString ConflictModel::headline(const QString& kind)
{
    const KindTexts* texts = textsOf(kind);
    return GlanceText::tr((texts ? *texts : promptTexts).heading);
}

QString ConflictModel::headline() const
{
    std::set<QString> kinds;
    for (const Item& item : m_items)
        kinds.insert(item.kind);
    if (kinds == std::set<QString>{QStringLiteral("settings")})
        return headline(QStringLiteral("settings"));
    const KindTexts* texts = kinds.size() == 1 ? textsOf(*kinds.begin()) : nullptr;
    const KindTexts& chosen = texts && texts->one ? *texts : thingTexts;
    const auto count = static_cast<qint64>(m_items.size());
    if (count == 1)
        return GlanceText::tr(chosen.one);
    return GlanceText::tr(chosen.many, nullptr, static_cast<int>(count));
}

std::optional<QString> ConflictModel::nextLine() const
{
    const qint64 after = pageCount() - (m_page + 1);
    if (after <= 0)
        return std::nullopt;
    const auto taken = std::min<std::size_t>(static_cast<std::size_t>(after), m_items.size());
    if (taken == 0)
        return std::nullopt;
    const auto first = m_items.end() - static_cast<std::ptrdiff_t>(taken);
    if (taken == 1) {
        return GlanceText::filled(
            //: %@ is what the next question is about, such as "your settings"
            GlanceText::tr("Next: %@.", "Sync questions, what is next"), {phrase(first->kind)});
    }
    return GlanceText::filled(
        //: %@ is what the next question is about, such as "your settings"; %n how many questions follow it
        GlanceText::tr("Next: %@, then %n more.", "Sync questions, what is next", static_cast<int>(taken - 1)),
        {phrase(first->kind)});
}
