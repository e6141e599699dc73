#pragma once
// The certification window's states and what its commands look like in each.
//
// The window is idle, adding (a new certification open for entry) or editing (an existing one
// open for entry). The captions of the New/Edit buttons, the mode line, the markers and the
// enabled state of every command follow from the state alone, so the window sets them again from
// here after each command and after every child window it showed; nothing a child window or a
// help panel did to a button survives that.
//
// Qt Core only.

#include <QString>
#include <array>
#include <cstdint>

namespace tic {

enum class TicMode { Idle, Adding, Editing };

// What a press of cmdEditCert(index) means in the present state.
enum class TicCommand { None, New, CancelNew, Edit, Save, CancelEdit, Delete };

// The leading marker stands beside the type box while the unit has no certification, beside the
// effective date otherwise.
enum class MarkerPlace { BesideType, BesideDate };

struct CommandLook {
    QString caption;
    QString toolTip;
    bool enabled = true;
};

// Colours as 0xAARRGGBB.
inline constexpr std::uint32_t kEntryGreen = 0xFFC0FFC0;  // open for entry: mode line and markers
inline constexpr std::uint32_t kIdleRed = 0xFFFFC0C0;     // the idle mode line
inline constexpr std::uint32_t kMarkerRed = 0xFFFF8080;   // the idle markers

struct WindowLook {
    std::array<CommandLook, 3> editCert;  // "&New Cert", "&Edit Cert", "&Delete Cert" and their other faces
    bool editUnitEnabled = true;
    bool closeEnabled = true;
    bool sortEnabled = true;  // optSortBy(0..2)
    bool listEnabled = true;  // grdUnitEvents
    QString modeLine;         // lblfraHideEvents
    std::uint32_t modeLineColour = kIdleRed;
    bool markersBlink = false;
    std::uint32_t markerColour = kMarkerRed;
    MarkerPlace markerPlace = MarkerPlace::BesideType;
    bool sectionsEnabled = true;  // tabDetails and fraEvent: off while the source frame is open
};

class TicState {
public:
    TicMode mode() const { return mode_; }
    bool entryOpen() const { return mode_ != TicMode::Idle; }  // gEditingCertification
    bool hasCertifications() const { return hasCertifications_; }

    // What the list holds now (after a load, a refresh, a delete).
    void setHasCertifications(bool has);

    // ---- transitions --------------------------------------------------------------------------
    void opened(bool hasCertifications);        // the window's load
    void addingStarted();                       // New created its certification
    void editingStarted();                      // Edit opened the selected certification
    void saved();                               // Save wrote the certification
    void newCancelled(bool hasCertifications);  // Cancel New removed it again
    void editCancelled();                       // Cancel Edit went back to the stored certification
    void deleted(bool hasCertifications);       // Delete removed the selected certification

    // Panels over the commands: while one is open the three certification commands rest.
    void setDateHelpOpen(bool open) { dateHelpOpen_ = open; }
    bool dateHelpOpen() const { return dateHelpOpen_; }
    void setSourceFrameOpen(bool open) { sourceFrameOpen_ = open; }
    bool sourceFrameOpen() const { return sourceFrameOpen_; }

    // New is refused while the list's first row after a re-sort is a status change.
    void setNewAllowed(bool allowed) { newAllowed_ = allowed; }

    TicCommand command(int index) const;
    WindowLook look() const;

private:
    TicMode mode_ = TicMode::Idle;
    bool hasCertifications_ = false;
    QString idleLine_;  // the mode line's idle text: each way back to idle words it its own way
    QString editTip_;   // the Edit button's tool tip while idle
    bool dateHelpOpen_ = false;
    bool sourceFrameOpen_ = false;
    bool newAllowed_ = true;
};

}  // namespace tic
