#pragma once
#include <string>

namespace nookhaven {

// The player of a headless run: there is nobody to answer the start-up's consent steps, so it answers
// them as a first-run player would, with the choices the app was given. It taps Accept on the GDPR
// notice and types its age on the age gate through injected touches (pressing the button directly when
// a tap does not land), and answers the advertising consent form. Each choice is logged.
class HeadlessPlayer {
public:
    struct Choices {
        int age = 30;             // typed on the age gate
        bool acceptConsent = true;  // the consent form's answer
    };

    // Scripts the consent-form service and installs the player into the running world.
    static void Install(const Choices& choices);
    // Keeps the consent form's answer for the next run, as the service keeps its own record.
    static void Remember();
};

}  // namespace nookhaven
