"""The Old Mansion: what its themes share."""
