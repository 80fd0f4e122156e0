#include "calc/Records.h"
