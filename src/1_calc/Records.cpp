#include "1_calc/Records.h"
