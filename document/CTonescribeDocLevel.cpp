// The level display's choices (display/LevelChoice.h): the weightings, kept
// in the settings for the next start, and each input's calibration, kept
// under the input's name. The calibration of the input being recorded is
// read from the settings when the input changes, not at every frame.
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string>

#include "display/DisplayRegistry.h"
#include "display/level/LevelDisplay.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/CWinApp.h"
#include "platform/nls/Nls.h"
#include "platform/winmm/AudioSystem.h"

namespace {

display::LevelChoice g_level;

// An input's name as a settings entry: what is not a letter, a digit, '.',
// '_' or '-' is written %XX, so that no name makes a group of its own or
// reaches another entry.
std::string EntryOf(const std::string& input) {
    std::string entry;
    for (const char c : input) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0 || c == '.' || c == '_' || c == '-') {
            entry += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", u);
            entry += hex;
        }
    }
    return entry.empty() ? "%" : entry;
}

std::optional<double> NumberOf(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || !(value > -400.0 && value < 400.0)) {
        return std::nullopt;
    }
    return value;
}

// The input being recorded as the user reads it in "Record from".
std::string NameOf(const InputChoice& choice) {
    if (choice.kind == InputChoice::Kind::Playback) {
        return Nls::Text("RecordFromMenu", "What the computer plays");
    }
    if (choice.kind == InputChoice::Kind::Microphone) {
        return Nls::Text("RecordFromMenu", "Microphone");
    }
    std::vector<InputDevice> inputs;
    if (AudioSystem::Instance().ListInputs(inputs)) {
        for (const InputDevice& input : inputs) {
            if (input.name == choice.name && !input.description.empty()) {
                return input.description;
            }
        }
    }
    return choice.name;
}

}  // namespace

void CTonescribeDoc::SetLevelWeighting(analysis::Weighting weighting, bool slow) {
    g_level.weighting = weighting;
    g_level.slow = slow;
}

void CTonescribeDoc::KeepLevelWeighting() {
    if (CWinApp* app = AfxGetApp()) {
        app->WriteProfileString(kLevelSection, kWeightingEntry,
                                display::WeightingKey(g_level.weighting));
        app->WriteProfileString(kLevelSection, kTimeEntry, g_level.slow ? "slow" : "fast");
    }
}

void CTonescribeDoc::LoadLevelWeighting() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return;
    }
    // What is not a choice (edited by hand, damaged) is the default.
    g_level.weighting =
        display::WeightingOfKey(app->GetProfileString(kLevelSection, kWeightingEntry).str())
            .value_or(analysis::Weighting::A);
    g_level.slow = app->GetProfileString(kLevelSection, kTimeEntry).str() == "slow";
}

// While a recording plays it is the level's input: a microphone's
// calibration says nothing of the gain a file was made with, and a file
// calibrated (its level known when it was made) keeps that under its name.
std::string CTonescribeDoc::LevelInputKey() const {
    return RecordingOpen() ? "recording:" + m_recordingName
                           : AudioSystem::Instance().GetInputChoice().ToText();
}

std::string CTonescribeDoc::LevelInputName() const {
    return RecordingOpen() ? m_recordingName : NameOf(AudioSystem::Instance().GetInputChoice());
}

display::LevelChoice CTonescribeDoc::LevelChoice() {
    const std::string input = LevelInputKey();
    if (input != m_levelInput || !m_bLevelInputRead) {
        m_levelInput = input;
        m_bLevelInputRead = true;
        m_levelOffsetDb.reset();
        m_levelInputName.clear();
        if (CWinApp* app = AfxGetApp()) {
            m_levelOffsetDb =
                NumberOf(app->GetProfileString(kCalibrationSection, EntryOf(input).c_str()).str());
            m_levelInputName =
                app->GetProfileString(kCalibrationNameSection, EntryOf(input).c_str()).str();
        }
        if (m_levelInputName.empty()) {
            m_levelInputName = LevelInputName();
        }
    }
    display::LevelChoice choice = g_level;
    choice.offsetDb = m_levelOffsetDb;
    choice.input = m_levelInput;
    choice.inputName = m_levelInputName;
    return choice;
}

void CTonescribeDoc::ChooseLevel(analysis::Weighting weighting, bool slow) {
    SetLevelWeighting(weighting, slow);
    KeepLevelWeighting();
    RedrawShown();
}

display::LevelDisplay* CTonescribeDoc::Level() {
    const int mode = display::DisplayRegistry::ModeOf("level");
    return mode < 0 ? nullptr : dynamic_cast<display::LevelDisplay*>(&DisplayAt(mode));
}

std::optional<double> CTonescribeDoc::LevelReading() {
    const display::LevelDisplay* level = Level();
    return level != nullptr && HasShownBuffer() ? level->ReadingDbfs(g_level.weighting)
                                                : std::nullopt;
}

void CTonescribeDoc::CalibrateLevel(double knownDb, double readingDbfs) {
    const std::string input = LevelInputKey();
    const double offset = knownDb - readingDbfs;
    char text[32] = {};
    std::to_chars(text, text + sizeof text - 1, offset);  // the same in every locale
    const std::string name = LevelInputName();
    if (CWinApp* app = AfxGetApp()) {
        const std::string entry = EntryOf(input);
        app->WriteProfileString(kCalibrationSection, entry.c_str(), text);
        app->WriteProfileString(kCalibrationNameSection, entry.c_str(), name.c_str());
    }
    m_levelInput = input;
    m_bLevelInputRead = true;
    m_levelOffsetDb = offset;
    m_levelInputName = name;
    RedrawShown();
}

void CTonescribeDoc::ForgetLevelCalibration() {
    const std::string input = LevelInputKey();
    if (CWinApp* app = AfxGetApp()) {
        const std::string entry = EntryOf(input);
        app->WriteProfileString(kCalibrationSection, entry.c_str(), "");
        app->WriteProfileString(kCalibrationNameSection, entry.c_str(), "");
    }
    m_bLevelInputRead = false;
    RedrawShown();
}
