/*
 * Holds the table of form-class addresses that the project header refers to; no form is made here.
 */
#include "klavut.h"
#include "klavut_project.h"
#include "quelltext.h"

namespace {

constexpr const rt::FormClass* kForms[] = {&kKlavutClass, &kQuelltextClass};

}  // namespace

const rt::ProjectHeader kKlavutProject{
    .forms = kForms,
    .startup_form = kKlavutClass,
};
