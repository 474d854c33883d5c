// A back end header, as the layer check sees one.
#pragma once
