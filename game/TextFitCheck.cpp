/*
 * Measures the texts of each form template and scene against the rectangles of their labels. A
 * document is first placed on a 1080 x 1920 screen so that its rectangles have sizes; one walk
 * then gathers the candidate texts of each label, and a second walk measures them per language.
 * The level configurations are read once beforehand, because the settlement's texts come from
 * result bands. MeasureContentTexts returns every measurement, fitting or not, and CheckTextFit
 * turns the misfits into errors. If the font or a dictionary fails to load, nothing is measured.
 */
#include "game/TextFitCheck.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "game/finishing/SettlementForm.h"
#include "game/finishing/SettlementLedger.h"
#include "game/flow/StepManager.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/PictureCaption.h"

namespace Kilnvale {

namespace {
using engine::ContentError;
using engine::ContentKind;
using framework::Language;

// Lookups, ledger texts and measurements all loop over this list, so a language added here needs
// text for every key in use, or each gap becomes an error.
constexpr Language kLanguages[] = {Language::ChineseSimplified, Language::English};
const engine::Vec2 kReferenceScreen{1080.0f, 1920.0f};

// The first range runs from CJK punctuation through kana to the unified ideographs; the others
// hold compatibility ideographs and full-width forms. One such character is enough: "OK" followed
// by the full-width mark U+FF01 counts as Chinese.
bool HasChinese(const std::string& text) {
    for (char32_t c : engine::DecodeUtf8(text))
        if ((c >= 0x3000 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
    return false;
}

// What one label may show: dictionary keys, and texts already written per language.
struct Candidates {
    std::vector<std::string> keys;
    std::map<Language, std::vector<std::string>> written;
};

// Owns the object tree, which must outlive the map in Measure, since that map is keyed by raw
// label pointers.
struct Document {
    std::string file;
    std::vector<std::unique_ptr<engine::GameObject>> roots;
};

// Visits a parent before its children and builds paths from object names, such as
// "Form/Panel/Title". The visitor must not add or remove children, as their list is being
// iterated.
void Walk(engine::GameObject& o, const std::string& path,
          const std::function<void(engine::GameObject&, const std::string&)>& visit) {
    visit(o, path);
    for (auto& child : o.children()) Walk(*child, path + "/" + child->name(), visit);
}

// Lays a document out on the reference screen: a form fills it, a scene's canvases are it.
void PlaceOnScreen(Document& doc, bool isTemplate) {
    for (auto& root : doc.roots) {
        auto* rect = dynamic_cast<engine::RectTransform*>(root->transform());
        if (!rect) continue;
        engine::Vec2 size = kReferenceScreen;
        if (const auto* scaler = root->GetComponent<engine::CanvasScaler>()) size = scaler->referenceResolution;
        if (isTemplate) {
            // A template's root keeps its own anchors and gets a parent of the reference size, so
            // a root stretched to its parent comes out at 1080 x 1920. The extra parent puts
            // "Screen/" in front of each path, which TrimScreen removes again.
            auto screen = engine::CreateUiObject("Screen");
            auto* screenRect = static_cast<engine::RectTransform*>(screen->transform());
            screenRect->SetAnchors(engine::Vec2(0.0f), engine::Vec2(0.0f));
            screenRect->SetPivot(engine::Vec2(0.0f));
            screenRect->SetSizeDelta(kReferenceScreen);
            screen->AddChild(std::move(root));
            root = std::move(screen);
            continue;
        }
        // With both anchors at one point the size delta is the rectangle's size, so the canvas
        // gets its scaler's reference resolution, or 1080 x 1920 without a scaler.
        rect->SetAnchors(engine::Vec2(0.0f), engine::Vec2(0.0f));
        rect->SetSizeDelta(size);
    }
}

// The settlement writes each band's name and money in the reader's language.
void AddLedgerTexts(engine::GameObject& root, const std::vector<LevelConfig>& levels,
                    const framework::Localization& dictionary, std::map<const engine::Text*, Candidates>& candidates) {
    // Each form gathers the texts of every band of every level: 3 levels with 4 bands each give a
    // label up to 12 texts per language.
    for (auto* form : root.GetComponentsInChildren<SettlementForm>(true))
        for (const LevelConfig& level : levels)
            for (const LevelResultConfig& band : level.results)
                for (Language language : kLanguages) {
                    const SettlementLedger ledger = SettlementLedger::For(band, language, dictionary);
                    auto add = [&](const engine::Ref<engine::Text>& label, const std::string& text) {
                        if (label) candidates[label.Get()].written[language].push_back(text);
                    };
                    if (ledger.name) add(form->teapotName, *ledger.name);
                    add(form->costText, ledger.cost);
                    add(form->priceText, ledger.price);
                    add(form->revenueText, ledger.revenue);
                }
}

// Keeps references to the caller's font, dictionary, levels and error list, so it must not outlive
// them; `measured` grows over all documents.
struct Checker {
    std::vector<ContentError>& errors;
    const engine::FontFace& font;
    framework::Localization& dictionary;
    const std::vector<LevelConfig>& levels;
    std::vector<MeasuredText> measured;

    void Measure(const Document& doc) {
        // Filled for a whole document before anything is measured, because a caption or settlement
        // form can feed a label that the walk has already passed.
        std::map<const engine::Text*, Candidates> candidates;
        for (const auto& root : doc.roots) {
            Walk(*root, root->name(), [&](engine::GameObject& o, const std::string&) {
                // Every label of a caption is given all of that caption's keys, so each must have
                // room for the longest of them.
                if (auto* caption = o.GetComponent<PictureCaption>())
                    for (const auto& label : caption->labels)
                        if (label)
                            if (auto* text = label->GetComponent<engine::Text>())
                                for (const auto& key : caption->keys) candidates[text].keys.push_back(key);
                if (auto* label = o.GetComponent<LocalizedText>())
                    if (auto* text = o.GetComponent<engine::Text>()) {
                        auto& keys = candidates[text].keys;
                        if (!label->key.empty()) keys.push_back(label->key);
                        keys.insert(keys.end(), label->alsoShows.begin(), label->alsoShows.end());
                    }
            });
            AddLedgerTexts(*root, levels, dictionary, candidates);
        }
        for (const auto& root : doc.roots)
            Walk(*root, root->name(), [&](engine::GameObject& o, const std::string& path) {
                if (auto* text = o.GetComponent<engine::Text>())
                    MeasureLabel(doc, *text, TrimScreen(path), candidates[text]);
            });
    }

    // Turns "Screen/Form/Title" into "Form/Title"; a path without the prefix comes back unchanged.
    static std::string TrimScreen(const std::string& path) {
        const std::string prefix = "Screen/";
        return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
    }

    void MeasureLabel(const Document& doc, const engine::Text& text, const std::string& path, const Candidates& c) {
        // A label counts as fed once a key or a ledger text is known for it; its own text is then
        // neither checked for Chinese nor measured.
        const bool fed = !c.keys.empty() || !c.written.empty();
        if (!fed && HasChinese(text.text)) {
            errors.push_back(
                {doc.file, path, "Text.text",
                 "\"" + text.text + "\" is Chinese outside the dictionary: give the label a LocalizedText key"});
            return;
        }
        const auto* rect = dynamic_cast<const engine::RectTransform*>(text.transform());
        if (!rect) return;
        const engine::Vec2 box = rect->size();
        const auto* label = text.GetComponent<LocalizedText>();
        for (Language language : kLanguages) {
            std::vector<std::string> shown;
            for (const std::string& key : c.keys) {
                // A missing key is reported for each language that lacks it and then skipped, so
                // the label's other texts are still measured.
                if (const std::string* value = dictionary.GetRawString(language, key))
                    shown.push_back(*value);
                else
                    errors.push_back(
                        {doc.file, path, "LocalizedText.key",
                         std::string("no ") + framework::LanguageName(language) + " text for '" + key + "'"});
            }
            if (auto it = c.written.find(language); it != c.written.end())
                shown.insert(shown.end(), it->second.begin(), it->second.end());
            if (!fed && !text.text.empty()) shown.push_back(text.text);
            const float size =
                label ? label->FontSizeFor(framework::LanguageName(language), text.fontSize) : text.fontSize;
            for (const std::string& s : shown) {
                const engine::TextStyle style{size, text.alignment, text.lineSpacing, text.wrap};
                // The box goes in because the height of a wrapping text depends on the width it
                // may fill.
                const engine::TextNeeds needs = engine::MeasureText(font, engine::DecodeUtf8(s), style, box.x, box.y);
                measured.push_back(
                    {doc.file, path, framework::LanguageName(language), s, needs.width, needs.height, box.x, box.y});
            }
        }
    }
};

// Stops at the first dictionary that cannot be read or parsed. The caller then measures nothing,
// because a partly filled dictionary would make keys look missing.
bool LoadDictionaries(engine::ContentLibrary& library, framework::Localization& dictionary,
                      std::vector<ContentError>& errors) {
    for (const std::string& name : library.List(ContentKind::Localization)) {
        std::string text, error;
        if (!library.ReadText(ContentKind::Localization, name, text, error)) {
            errors.push_back({library.FindFile(ContentKind::Localization, name), "", "", error});
            return false;
        }
        if (auto r = dictionary.AddDictionary(text, name); !r.Ok()) {
            errors.push_back({library.FindFile(ContentKind::Localization, name), "", "", r.ErrorText()});
            return false;
        }
    }
    return true;
}

// Steps the template's StepManager through its levels and copies each configuration, since the
// instance is gone when the function returns. A missing template or manager gives an empty list,
// and the settlement labels then get no ledger texts.
std::vector<LevelConfig> Levels(engine::ContentLibrary& library) {
    auto step = library.InstantiateTemplate("Entities/Step");
    auto* manager = step.value ? step.value->GetComponent<StepManager>() : nullptr;
    std::vector<LevelConfig> levels;
    for (int level = 0; manager && level < manager->LevelCount(); ++level) {
        manager->SetLevel(level);
        if (manager->levelConfig) levels.push_back(*manager->levelConfig);
    }
    return levels;
}
}  // namespace

bool MeasuredText::Fits() const { return engine::TextNeeds{neededWidth, neededHeight}.Fits(boxWidth, boxHeight); }

std::vector<MeasuredText> MeasureContentTexts(engine::ContentLibrary& library, std::vector<ContentError>& errors) {
    const std::string fontFile = library.FindFile(ContentKind::Font, "MainFont");
    if (fontFile.empty()) {
        // Without it the game draws no text at all; the font of another content folder is no stand-in.
        errors.push_back(
            {library.Root() + "/fonts", "", "", "missing font 'MainFont': the game draws its texts with it"});
        return {};
    }
    std::string error;
    const auto font = engine::FontFace::Load(engine::FontFace::ResolvePath(fontFile), error);
    if (!font) {
        errors.push_back({fontFile, "", "", "texts cannot be measured: " + error});
        return {};
    }
    framework::Localization dictionary;
    if (!LoadDictionaries(library, dictionary, errors)) return {};
    const std::vector<LevelConfig> levels = Levels(library);
    Checker checker{errors, *font, dictionary, levels, {}};
    for (const std::string& name : library.List(ContentKind::Template)) {
        auto result = library.InstantiateTemplate(name);
        if (!result.value) continue;  // the document check reports it
        Document doc{library.FindFile(ContentKind::Template, name), {}};
        doc.roots.push_back(std::move(result.value));
        PlaceOnScreen(doc, true);
        checker.Measure(doc);
    }
    for (const std::string& name : library.List(ContentKind::Scene)) {
        auto result = library.LoadScene(name);
        Document doc{library.FindFile(ContentKind::Scene, name), std::move(result.value)};
        PlaceOnScreen(doc, false);
        checker.Measure(doc);
    }
    return std::move(checker.measured);
}

void CheckTextFit(engine::ContentLibrary& library, std::vector<ContentError>& errors) {
    auto size = [](float w, float h) {
        // Rounded up, so a need of 300.2 in a box of 300 reads 301 against 300 instead of two
        // equal numbers.
        return std::to_string(static_cast<int>(std::ceil(w))) + " x " + std::to_string(static_cast<int>(std::ceil(h)));
    };
    // Problems met while measuring are already in `errors` when the first misfit is added.
    for (const MeasuredText& m : MeasureContentTexts(library, errors))
        if (!m.Fits())
            errors.push_back({m.file, m.objectPath, "Text",
                              m.language + " text \"" + m.text + "\" needs " + size(m.neededWidth, m.neededHeight) +
                                  ", has " + size(m.boxWidth, m.boxHeight)});
}

}  // namespace Kilnvale
