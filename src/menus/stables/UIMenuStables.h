#pragma once
// UIMenuStables: the thin layer over the stables while the player watches his pets roam: no backing, so
// the paddock stays in view, one button into the pet shop and the close button. The shop opens on the
// pet that walks with the party, or on the first pet when none does.

#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class UIMenuStables : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuStables";

    void ClickBtnAddManagePets();

    const TextButton& btnAddManagePets() const { return addManage; }

protected:
    void Awake() override;

private:
    TextButton addManage;
};

}  // namespace brim
