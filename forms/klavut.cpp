/*
 * Ties the main form's stored description to its event procedures. The constructor and the class
 * record use the same description and table, so a form made through create is bound like one made
 * directly.
 */
#include "klavut.h"

namespace {

// Every event the main form handles; nothing else is bound.
constexpr rt::EventBinding kEvents[] = {
    {.control = "", .event = rt::Event::kLoad, .procedure = rt::Bind<KlavutForm, Form_Load>},
    {.control = "cmdsonne", .event = rt::Event::kClick, .procedure = rt::Bind<KlavutForm, cmdsonne_Click>},
    {.control = "cmdregen", .event = rt::Event::kClick, .procedure = rt::Bind<KlavutForm, cmdregen_Click>},
    {.control = "Command1", .event = rt::Event::kClick, .procedure = rt::Bind<KlavutForm, Command1_Click>},
    {.control = "cmdexit", .event = rt::Event::kClick, .procedure = rt::Bind<KlavutForm, cmdexit_Click>},
};

}  // namespace

KlavutForm::KlavutForm() : Form(klavut_description::kForm, kEvents) {}

// The lambda captures nothing; each call makes a new form.
const rt::FormClass kKlavutClass{
    .description = klavut_description::kForm,
    .events = kEvents,
    .create = []() -> rt::Form* { return new KlavutForm; },
};
