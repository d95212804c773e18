#include <iterator>
#include <string>

#include "attacks/AttackRun.h"
#include "attacks/PanelSizes.h"
#include "forms/Wait.h"

namespace qtt {
namespace {

// What Label26 says while the mouse is over each option, Option1 to Option4.
const std::string kHelpTexts[] = {
    "Destructiveness in its prime",
    "A sweep of the line chosen",
    "Destroy 1 square",
    "Click an attack method and hit a square to attack, click the cancel option to forget "
    "planned warfare",
};

} // namespace

void OpenWarfarePanel(Battlefield& field) {
    if (AttackUnderWay()) return;
    Form& window = field.window;
    if (window.Width() >= kWarfarePanelWidth) return;
    if (!field.game.GameRunning()) return;
    AttackRun run(field);
    do {
        window.SetWidth(window.Width() + kWidthStep);
        Wait(kWidthStepWait);
    } while (window.Width() < kWarfarePanelWidth);
}

// Narrows only while the window is wider than normal, so that closing a closed panel never
// leaves the window a pixel short.
void CloseWarfarePanel(Battlefield& field) {
    AttackRun run(field);
    Form& window = field.window;
    while (window.Width() > kNormalWidth) {
        window.SetWidth(window.Width() - kWidthStep);
        Wait(kWidthStepWait);
    }
}

// Closes the panel, with or without a game; no turn is spent.
void CancelAttack(Battlefield& field) {
    if (AttackUnderWay()) return;
    CloseWarfarePanel(field);
}

void ShowWeaponHelp(Battlefield& field, int option) {
    if (option < 1 || option > static_cast<int>(std::size(kHelpTexts))) return;
    field.help.SetCaption(kHelpTexts[option - 1]);
}

} // namespace qtt
