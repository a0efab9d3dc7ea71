#pragma once

#include "project.h"

// The program as the runtime sees it: both forms, the main form first to start.
extern const rt::ProjectHeader kKlavutProject;
