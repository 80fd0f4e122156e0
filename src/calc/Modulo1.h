#pragma once
// The whole calculation library in one include.
#include "calc/FixedText.h"
#include "calc/Messages.h"
#include "calc/Primitive.h"
#include "calc/Records.h"
#include "calc/Variant.h"
#include "calc/TempoSiderale.h"
#include "calc/Case.h"
#include "calc/Numbers.h"
#include "calc/TestiTema.h"
