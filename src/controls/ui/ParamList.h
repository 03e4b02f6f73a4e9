#pragma once

// The camera parameter bars of the main frame: CParamList, a horizontal
// strip of combo boxes and icon buttons, and CParamListCtrl, a vertical
// panel derived from it. The camera frames fill and read their controls
// (found by id) and choose the panel's layout for their kind; the document
// frames switch them off. The bars hold no parameter values.

#include "controls/ParamBarLayout.h"

#include <QWidget>

#include <cstdint>
#include <initializer_list>

namespace ui {
class CommandRouter;
}

class CParamList : public QWidget {
    Q_OBJECT
public:
    explicit CParamList(QWidget* parent = nullptr);

    // Makes the controls (all switched off) and shows the icon buttons, or
    // with the alternative bar layout the same icons as plain pictures.
    // Returns 0.
    virtual int Create(bool altBarLayout);
    virtual void SetIcons();
    virtual int GetTemplateId() const { return BarControls().templateId; }

    // Switches the bar's own set of controls.
    void EnableControls(bool enable);
    void EnableItem(int controlId, bool enable);
    void ShowLowlight(bool show);
    bool SetButtonIcon(int iconId, int controlId);
    void ShowModeButtons(bool show);
    void ShowAltRow(bool alt);
    void ApplyLayoutForKind(int kind);

    // The size of the bar's frame control, whatever the docking.
    QSize FixedSize() const;
    QSize sizeHint() const override { return FixedSize(); }

protected:
    virtual const ParamBarControls& BarControls() const { return ParamStripControls(); }
    // Makes the template's controls.
    virtual void BuildControls();
    void ShowControl(int id, bool show);
    bool altLayout_ = false;
};

class CParamListCtrl : public CParamList {
    Q_OBJECT
public:
    explicit CParamListCtrl(QWidget* parent = nullptr);

    int Create(bool altBarLayout) override;
    // The panel's buttons of the given ids (the custom AE-area box) route
    // their clicks as the commands of those ids and take their look from the
    // commands' rules. The frames above name the commands, so they pass them.
    void BindCommands(ui::CommandRouter& router, std::initializer_list<uint32_t> commandIds);

protected:
    const ParamBarControls& BarControls() const override { return ParamPanelControls(); }
    void BuildControls() override;
};
